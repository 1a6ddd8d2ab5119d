#include "datafile/data_file.h"

#include <charconv>

#include "datafile/atomic_file_sink.h"
#include "datafile/data_copies.h"
#include "datafile/data_set_members.h"
#include "datafile/file_importers.h"
#include "datafile/file_refusal.h"
#include "datafile/identity_sync.h"
#include "datafile/lost_texts.h"
#include "datafile/packed_blocks.h"
#include "datafile/payload.h"
#include "datafile/rdt_container.h"
#include "datafile/reader_defaults.h"
#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "model/conv/text_trim.h"
#include "model/new_data.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

namespace {

constexpr int kTextSaveAnyway = 70303;

// reason: a line under the text, when there is one.
void showFileError(const std::string& reason = {}) {
    platform::notify(GetLangText(99113, "OTHER") + (reason.empty() ? "" : "\r\n" + reason));
}

int versionNumber(std::string_view fileVer) {
    int n = 0;
    std::from_chars(fileVer.data() + 1, fileVer.data() + fileVer.size(), n);
    return n;
}

// The single place an opened data set replaces the user's data.
void commit(DataSet& opened, DataSet& working, DataSet& image) {
    NormaliseOpenedData(opened);
    image = opened;
    SetCurAllData(image, working);
    ApplyHeaderIdentity(working.Header.Info);
}

bool openSibling(const std::filesystem::path& file, std::span<const uint8_t> bytes, const FileHead& head,
                 DataSet& working, DataSet& image) {
    SiblingImporter* importer = FindSiblingImporter(head.headModel, head.headVersion);
    if (!importer) {
        if (IsKnownModelOfOtherVersion(head.headModel, head.headVersion)) {
            ShowFileRefusal(FileRefusal::UnknownVersion, RTrimNul(head.headModel) + " " + RTrimNul(head.headVersion));
        } else {
            ShowFileRefusal(FileRefusal::NotADataFile);
        }
        return false;
    }
    if (importer->CheckFileVersion(head) > 0) return false;
    // The converter lands on top of the data that was open, under the own header (what
    // GetCurAllData gives the file image).
    auto scratch = makeDataSet();
    *scratch = working;
    StampOwnHeader(scratch->Header.Info, CurrentBandSet());
    if (!importer->Import(file, bytes, *scratch)) return false;
    commit(*scratch, working, image);
    platform::notify("Load File OK");
    return true;
}

bool openLegacy(const std::filesystem::path& file, std::span<const uint8_t> bytes, bool quiet, DataSet& working,
                DataSet& image) {
    LegacyLoader* loader = CurrentLegacyLoader();
    if (!loader) {
        ShowFileRefusal(FileRefusal::NotADataFile);
        return false;
    }
    auto scratch = MakeReaderDefaults();
    if (!loader->Load(file, bytes, working, *scratch)) return false;
    commit(*scratch, working, image);
    if (!quiet) platform::notify("Load File OK");
    return true;
}

}  // namespace

bool LoadFileData(const FileHead& head, bool quiet, DataSet& working, DataSet& image) {
    const BandRxLimits currentLimits = bandRxLimitsOf(ModelIdentity());
    // The file is read into the file image itself, no second data set: the contact database,
    // nearly all of its size, is only checked while the sections are read and is filled once
    // nothing can fail any more; the rest is kept aside and put back if the read fails.
    DeferredContactDb contactDb;
    {
        MembersButContactDb kept(image);
        ResetToReaderDefaultsButContactDb(image);
        if (!Get_FileData_Ver(head.payload, versionNumber(head.fileVer), currentLimits, image, contactDb))
            return false;
        kept.keep();
    }
    FillContactDb(contactDb, image.ContactDb, working.ContactDb);
    NormaliseOpenedData(image);  // leaves the contact database as it is
    SetCurAllDataButContactDb(image, working);
    ApplyHeaderIdentity(working.Header.Info);
    if (!quiet) platform::notify("Load File OK");
    return true;
}

bool OpenDataFile(const std::filesystem::path& file, bool quiet, DataSet& working, DataSet& image) {
    platform::FileReadFailure why{};
    const std::optional<platform::FileBytes> content = platform::ReadFileBytes(file, &why);
    if (!content) {
        showFileError(platform::FileReadFailureReason(why, file));
        return false;
    }
    const std::span<const uint8_t> bytes = content->bytes();
    const HeadCheck check = CheckFileHead(bytes);
    switch (check.kind) {
        case FileKind::Current: return LoadFileData(check.head, quiet, working, image);
        case FileKind::Legacy: return openLegacy(file, bytes, quiet, working, image);
        case FileKind::OtherModel: return openSibling(file, bytes, check.head, working, image);
        case FileKind::Refused: return false;
    }
    return false;
}

bool SaveCurAllData(const std::filesystem::path& file, DataSet& working, DataSet& image, const SaveSettings& settings) {
    StampOwnHeader(working.Header.Info, settings.bandSet);
    // The file is written while it is packed, a stretch at a time, so that the disk works
    // meanwhile. A payload refused on the way drops the temporary file: the old file stays.
    platform::AtomicFileWriter out(file);
    AtomicFileSink sink(out);
    PayloadWriter w(sink);
    LostTexts lost;
    if (!WriteContainer(w, [&](PayloadWriter& payload) {
            return AppendFileData(payload, working, settings.fileEdition, settings.maxPayloadBytes);
        }))
        return false;
    if (!w.finish()) {
        showFileError();
        return false;
    }
    // Texts the code page cannot hold were noted while they were written, at no cost of a
    // pass of their own; the temporary file replaces the old one only if the user agrees.
    // No counts as not saved.
    if (!ConfirmLostTexts(lost, kTextSaveAnyway)) return false;
    if (!out.commit()) {
        showFileError();
        return false;
    }
    GetCurAllData(working, image, settings.bandSet);
    return true;
}

DocumentState& CurrentDocument() {
    static DocumentState state;
    return state;
}

std::string SaveCaption(const std::string& modelName, const std::string& bandText, const std::filesystem::path& file) {
    return "VESPARIN[" + modelName + ":" + bandText + "][" + GetLangText(2012, "OTHER") + ":" + file.string() + "]";
}

bool OpenDataFile(bool quiet) {
    DocumentState& doc = CurrentDocument();
    if (!OpenDataFile(doc.CurrentFile, quiet, workingCopy(), fileImage())) return false;
    if (doc.ShowListByData) doc.ShowListByData();
    doc.IsUntitled = false;
    return true;
}

}  // namespace vesparin::datafile
