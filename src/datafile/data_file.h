#pragma once
// Opening and saving data files. An open reads the whole file, recognises it, reads it into
// a scratch data set and, only when that succeeded, makes it both the file image and the
// working copy; any failure leaves both as they were. A save writes a temporary file beside
// the target and renames it over the target; any failure leaves the old file and the file
// image as they were and is reported to the caller.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "datafile/rdt_container.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

// True when the file was loaded into both copies; failures have shown their message.
// "Load File OK" unless quiet (sibling-model files: always).
bool OpenDataFile(const std::filesystem::path& file, bool quiet, DataSet& working, DataSet& image);

// The own payload of a recognised current file into both copies (the open's step for it).
bool LoadFileData(const FileHead& head, bool quiet, DataSet& working, DataSet& image);

struct SaveSettings {
    int16_t bandSet = 0;     // the model identity's band-set code, stamped into the header
    int fileEdition = 0;     // FileEditionFor(edition word)
    std::size_t maxPayloadBytes = kMaxPayloadBytes;
};

// Stamps the working header, writes the file and, only then, makes the file image a copy of
// the working copy. False (message shown, old file and file image untouched) on failure.
bool SaveCurAllData(const std::filesystem::path& file, DataSet& working, DataSet& image, const SaveSettings& settings);

// The document state of the main window that opening and saving read and write.
struct DocumentState {
    std::filesystem::path CurrentFile{"new.rdt"};
    bool IsUntitled = true;
    // Installed by the user interface: rebuild caption, tree and grids from the working
    // copy (after an open), and set the window caption (after a save).
    std::function<void()> ShowListByData;
    std::function<void(const std::string&)> SetCaption;
};
DocumentState& CurrentDocument();

// "VESPARIN[<model name>:<band text>][<text 2012>:<file>]", the caption after a save.
std::string SaveCaption(const std::string& modelName, const std::string& bandText, const std::filesystem::path& file);

// Program-wide forms over CurrentDocument(), workingCopy(), fileImage(), the model identity
// and the edition word. OpenDataFile: on success the document is no longer untitled and the
// grids are refreshed. SaveCurAllData: on success the caption is set, the document is no
// longer untitled and "Save File OK" is shown; the result tells the caller whether to keep
// the path as LastFile and whether a close, new, open or read may go on.
bool OpenDataFile(bool quiet);
bool SaveCurAllData();

}  // namespace vesparin::datafile
