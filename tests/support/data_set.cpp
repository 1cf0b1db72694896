/*
 * Creates the folders and files of an install root on disk. WriteInstallRoot first lays down empty
 * data files stretched to their manifest sizes, then the real images, and last the setup file that
 * names the root.
 */
#include "support/data_set.h"

#include <algorithm>
#include <filesystem>

#include "core/data_file_sizes.h"
#include "core/data_files.h"
#include "support/image_set.h"
#include "support/temp_folder.h"

std::uint32_t ManifestSize(int fileNumber) {
    for (const DataFileSizeRow& row : DataFileSizeManifest) {
        if (row.fileNumber == fileNumber) return row.sizeBytes;
    }
    return 1;
}

void WriteDataFiles(const std::string& root, std::initializer_list<int> skip) {
    std::filesystem::create_directories(root + "/Data");
    std::filesystem::create_directories(root + "/Scenarios");
    for (int number = 0; number < DataFileCount; ++number) {
        // Numbers without a path in the table have no file to write.
        if (!DataFilePathTable[number] || std::find(skip.begin(), skip.end(), number) != skip.end()) continue;
        std::string path = root + "/" + DataFilePathTable[number];
        std::replace(path.begin(), path.end(), '\\', '/');
        WriteWholeFile(path, {});
        // Stretching an empty file sets its size without supplying any content.
        std::filesystem::resize_file(path, ManifestSize(number));
    }
}

std::string WriteInstallRoot(const std::string& root, const ImageSet& images) {
    // The settings file and the scenario lists are the game's to write.
    WriteDataFiles(root, {DataFileSettings, DataFileOldScenarioList, DataFileScenarioList});
    // Must follow WriteDataFiles, which would otherwise replace the images with placeholders.
    images.WriteFiles(root);
    std::filesystem::create_directories(root + "/Saved Games");
    std::filesystem::create_directories(root + "/Tracks");
    const std::string setup = root + "/vellorama-setup.ini";
    const std::string text = "Path=" + root + "\nSetupPath=" + root + "\n";
    WriteWholeFile(setup, std::vector<std::uint8_t>(text.begin(), text.end()));
    return setup;
}

ImageSet MinimalImageSet() {
    ImageSet images;
    images.AddColourMaps();
    return images;
}
