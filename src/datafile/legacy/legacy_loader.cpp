/*
 * Recognises a file without a container by the model and version texts in its first record, then
 * either reads it here or hands it to the registered older format. For its own layout it reads the
 * header first, because flags in the option record decide how the lists behind it are stored.
 * Payload errors in that layout become a refusal message and a false result, and the DataSet may
 * then be half filled.
 */
#include "datafile/legacy/legacy_loader.h"

#include <string>

#include "datafile/legacy/legacy_layout.h"
#include "datafile/legacy/legacy_lists.h"
#include "datafile/legacy/record_forms.h"
#include "datafile/file_refusal.h"
#include "datafile/identity_sync.h"
#include "datafile/rdt_container.h"
#include "model/dataset.h"
#include "model/list_counts.h"
#include "model/new_data.h"
#include "model/utf16.h"
#include "platform/lang_text.h"
#include "platform/show_progress.h"

namespace vesparin::datafile {

namespace {

using legacy::FormatFlags;

// Registration and loading share this one object. It is built on first use, so registering during
// static initialisation works too; until then both functions are empty.
OldSiblingFormat& oldK240Format() {
    static OldSiblingFormat format;
    return format;
}

std::string trimmed(std::u16string_view text) { return utf16ToUtf8(rtrimNul(text)); }

void readHeader(PayloadReader& r, bool olderVariant, SettingsHeader& h) {
    legacy::ReadForm(r, h.Info);
    // Without this skip, each later header record would be read 400 bytes too early in the older
    // variant.
    if (olderVariant) r.Skip(legacy::kOlderHeaderExtraBytes);  // older settings, not used
    legacy::ReadForm(r, h.FiveTone);
    legacy::ReadForm(r, h.DTMF);
    legacy::ReadForm(r, h.TwoTone);
    legacy::ReadForm(r, h.Option);
    legacy::ReadForm(r, h.Alert);
    legacy::ReadForm(r, h.OneKey);
}

// Counts are taken as stored; a negative or too large one is refused when its list is read.
ListCountTable readCounts(PayloadReader& r) {
    ListCountTable counts{};
    for (auto& c : counts) c = static_cast<int32_t>(r.File_Get_Long(4));
    return counts;
}

// Older files keep the own ID in the 6-character text when the 7-character one is empty.
void takeOlderOwnId(FiveToneData& f) {
    if (f.UncodeTones2.empty()) f.UncodeTones2.assignWithNul(f.UncodeTones.value());
}

// Closes the progress display from the destructor, so it also ends when a list block throws
// PayloadError.
class ProgressScope {
public:
    explicit ProgressScope(const ListCountTable& counts) {
        platform::Init_Show_Progress();
        for (int32_t c : counts) platform::Add_Show_Progress_Stage(c);
        platform::StartShow_Progress(GetLangText(30600, "OTHER"));
    }
    ~ProgressScope() { platform::EndShow_Progress(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
};

void readBody(PayloadReader& r, DataSet& out) {
    const FormatFlags flags = legacy::GetFormatFlags(out.Header.Option);
    // Any value other than 1 means whole lists, and then no count table lies between header and
    // lists.
    if (flags.CountedLists != 1) {
        legacy::ReadLegacyLists(r, out, {flags, nullptr});
        out.Header.Option.ContactOutSetEn = 1;
        return;
    }
    const ListCountTable counts = readCounts(r);
    ProgressScope progress(counts);
    legacy::ReadLegacyLists(r, out, {flags, &counts});
    takeOlderOwnId(out.Header.FiveTone);
    // Must come last: the records lie packed from slot 0 until this call, and all lists have to be
    // read by then.
    RestoreCompactedLists(out, counts);
}

bool loadOwn(std::span<const uint8_t> file, DataSet& out) {
    try {
        PayloadReader r(file);
        // Reads again from the first byte with a new reader. The older header is told apart by the
        // exact file length alone.
        readHeader(r, file.size() == legacy::kOlderVariantFileBytes, out.Header);
        if (CheckFileModelVersion(trimmed(out.Header.Info.Model.raw()), trimmed(out.Header.Info.Version.raw())) != 0) {
            ShowFileRefusal(FileRefusal::NotADataFile);
            return false;
        }
        readBody(r, out);
        return true;
    } catch (const PayloadError& e) {
        ShowFileRefusal(FileRefusal::CutShort, e.what());
        return false;
    }
}

// Adapts the free function to the loader interface and passes the working data along as the base
// for the older sibling format.
class LegacyFileLoader final : public LegacyLoader {
public:
    bool Load(const std::filesystem::path& path, std::span<const uint8_t> file, const DataSet& working,
              DataSet& image) override {
        return LoadLegacyDataFile(path, file, image, &working);
    }
};

}  // namespace

bool LoadLegacyDataFile(const std::filesystem::path& path, std::span<const uint8_t> file, DataSet& out,
                        const DataSet* working) {
    InfoData head{};
    try {
        PayloadReader r(file);
        legacy::ReadForm(r, head);
    } catch (const PayloadError& e) {
        ShowFileRefusal(FileRefusal::CutShort, e.what());
        return false;
    }
    const std::string model = trimmed(head.Model.raw());
    const std::string version = trimmed(head.Version.raw());
    if (CheckFileModelVersion(model, version) == 0) return loadOwn(file, out);

    const OldSiblingFormat& k240 = oldK240Format();
    // An unregistered format has empty functions, which are tested before the call; the file then
    // ends at the refusal below.
    if (k240.accepts && k240.load && k240.accepts(model, version)) {
        if (working) {
            out = *working;
            // Stamped after the copy, which would otherwise overwrite it. Without working data,
            // out stays as the caller prepared it.
            StampOwnHeader(out.Header.Info, CurrentBandSet());
        }
        return k240.load(path, file, out);
    }
    ShowFileRefusal(FileRefusal::NotADataFile);
    return false;
}

void RegisterOldK240RBFormat(OldSiblingFormat format) { oldK240Format() = std::move(format); }

std::unique_ptr<LegacyLoader> MakeLegacyFileLoader() { return std::make_unique<LegacyFileLoader>(); }

}  // namespace vesparin::datafile
