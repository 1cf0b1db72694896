// A test park laid out straight in the park state: hills with every slope, a row of every slope
// code, a lake, the eight terrain styles, cliffs in the eight edge styles, grass of every length
// and a fenced park. Only surfaces: nothing is built on it.
#pragma once

struct TestParkCentre {
    int x = 0;   // world units
    int y = 0;
    int z = 0;
};

// Resets the park state and the map and lays the park out; returns the point to look at.
TestParkCentre BuildTestPark();
