// The render folder's start-time fills of the tables below it and of its own painter tables.
#pragma once

// Fills the rows whose painters live here. Repeatable.
void InstallRender();
