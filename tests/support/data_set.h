// Builds install roots for tests that start the game: the data files, the images and a setup
// file that names the root.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

class ImageSet;

// The size the sizes manifest wants for a data file, or 1 for a file it does not check.
std::uint32_t ManifestSize(int fileNumber);

// Writes every data file of the table under `root` (sparse, at ManifestSize), leaving out `skip`.
void WriteDataFiles(const std::string& root, std::initializer_list<int> skip = {});

// A root the whole start-up accepts: the data files, `images` as the image files (over the
// placeholders), the game's folders, and `root`/vellorama-setup.ini naming the root as the
// install folder. Returns the setup file's path (for VELLORAMA_SETUP).
std::string WriteInstallRoot(const std::string& root, const ImageSet& images);

// An image set the image store accepts: every colour map, nothing else.
ImageSet MinimalImageSet();
