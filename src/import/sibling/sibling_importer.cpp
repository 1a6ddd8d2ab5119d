/*
 * Brings another model's data file into the open data image. MakeSiblingImporter wraps one
 * SiblingFileModel in a FileImporter, whose two check methods answer with small integer codes and
 * whose Import runs SiblingBodyOf and then ImportSiblingBody. A step of Import that refuses ends
 * the chain with nullopt or false after its message has been shown, so the caller adds none.
 * Import itself compares neither the model text nor the version range; those are the answers of
 * CheckModel and CheckFileVersion.
 */
#include "import/sibling/sibling_importer.h"

#include <charconv>
#include <string>

#include "datafile/file_refusal.h"
#include "datafile/rdt_container.h"
#include "import/data_from_standard.h"
#include "import/sibling/body_reader.h"
#include "model/band_rx_limits.h"
#include "model/identity/model_identity.h"
#include "model/conv/text_trim.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::import {

// Five characters are required, so "V123" and "V12345" give nullopt. from_chars stops at the first
// character that does not fit a number, and the end check turns that into a refusal: "V12x4" reads
// 12 but stops short of the end.
std::optional<int> SiblingVersionNumber(std::string_view v) {
    if (v.size() != 5 || v[0] != 'V') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

std::optional<SiblingBody> SiblingBodyOf(std::span<const uint8_t> file) {
    const datafile::HeadCheck check = datafile::CheckFileHead(file);
    if (check.kind == datafile::FileKind::Refused) return std::nullopt;  // the check said why
    const std::optional<int> version = SiblingVersionNumber(check.head.fileVer);
    // The file of this model or of the older layout has no sibling body.
    if (check.kind != datafile::FileKind::OtherModel || !version) {
        // Also reached when the head is another model's but its version text is not a number,
        // since no reading rules can be chosen without the number.
        datafile::ShowFileRefusal(datafile::FileRefusal::NotADataFile);
        return std::nullopt;
    }
    // The bytes are a view that owns nothing, so the file's buffer has to stay alive while the
    // SiblingBody is in use.
    return SiblingBody{check.head.payload, *version};
}

namespace {

class FileImporter final : public datafile::SiblingImporter {
public:
    // Keeps a reference, so the SiblingFileModel must outlive the importer; the function-local
    // statics below do.
    explicit FileImporter(const SiblingFileModel& files) : files_(files) {}
    int CheckModel(std::string_view headModel, std::string_view headVersion) override {
        return CheckSiblingModel(files_, headModel, headVersion);
    }
    int CheckFileVersion(const datafile::FileHead& head) override { return CheckSiblingFileVersion(files_, head.fileVer); }
    bool Import(const std::filesystem::path&, std::span<const uint8_t> file, DataSet& image) override {
        const std::optional<SiblingBody> body = SiblingBodyOf(file);
        return body && ImportSiblingBody(files_, body->bytes, body->version, image);
    }

private:
    const SiblingFileModel& files_;
};

}  // namespace

const SiblingFileModel& K240RBFiles() {
    // bandSetFromFile stays at its default false here and for VE-SPR, so ImportSiblingBody leaves
    // the image's band alone for both.
    static const SiblingFileModel files{"K240RBE", 1231, 1244, K240RBProfile(), K240RBConversion()};
    return files;
}

const SiblingFileModel& VE_SPRFiles() {
    static const SiblingFileModel files{"VE-SPR", 1231, 1243, VE_SPRProfile(), VE_SPRConversion()};
    return files;
}

int CheckSiblingModel(const SiblingFileModel& files, std::string_view headModel, std::string_view headVersion) {
    return CheckSiblingModelText(files.model, headModel, headVersion);
}

int CheckSiblingModelText(std::string_view model, std::string_view headModel, std::string_view headVersion) {
    if (RTrimNul(headModel) != model) return 1;
    const std::string version = RTrimNul(headVersion);
    return version == "V100" || version == "V101" || version == "V102" ? 0 : 2;
}

int CheckSiblingFileVersion(const SiblingFileModel& files, std::string_view fileVer) {
    return CheckSiblingFileVersionRange(files.oldestVersion, files.newestVersion, fileVer);
}

int CheckSiblingFileVersionRange(int oldest, int newest, std::string_view fileVer) {
    const std::optional<int> n = SiblingVersionNumber(fileVer);
    // Both ends are included: with 1231 to 1243, "V1243" gives 0 and "V1244" gives 3. A version
    // below the oldest gives 3 too, and the message still names the newest.
    if (n && *n >= oldest && *n <= newest) return 0;
    if (!n) return 1;
    platform::notify("IsFileData_Ver_Error!\r\nSoft FileVersion:V" + std::to_string(newest) +
                     "\r\nOpen FileVersion:" + std::string(fileVer));
    return 3;
}

bool ConvertToStandard(const SiblingData& data, const ConvertProfile& profile, StandardTree& tree) {
    // Only StandardTreeError becomes a refusal; other exceptions pass on to the caller. After
    // false the tree may be partly filled and must not be applied.
    try {
        ConvertSiblingToStandard(data, profile, tree);
        return true;
    } catch (const StandardTreeError& e) {
        datafile::ShowFileRefusal(datafile::FileRefusal::RefusedValue, e.what());
        return false;
    }
}

bool ApplyStandardTree(const StandardTree& tree, DataSet& image) {
    std::string fault;
    if (DataFromStandard(tree, kOwnModelText, image, &fault)) return true;
    datafile::ShowFileRefusal(datafile::FileRefusal::RefusedValue, fault);
    return false;
}

bool ImportSiblingBody(const SiblingFileModel& files, std::span<const uint8_t> body, int version, DataSet& image) {
    auto data = MakeSiblingDataKeepingRxPacked(files.body.rxCapacity);
    if (!LoadSiblingBody(body, version, files.body, bandRxLimitsOf(ModelIdentity()), *data)) return false;
    StandardTree tree;
    if (!ConvertToStandard(*data, files.conversion, tree)) return false;
    // Band and count are taken before reset ends the data's life. The count starts at
    // rxContactsEmitted, the bound the converter's loop is given, so it tells how many contacts in
    // use did not reach the tree.
    const int16_t band = data->Header.Band;
    const std::size_t rxLeftOut = RxContactsInUseFrom(*data, files.conversion.rxContactsEmitted);
    data.reset();  // the tree holds everything the apply needs
    if (!ApplyStandardTree(tree, image)) return false;
    // Only now that the whole file has landed; a refused file leaves the band set alone.
    if (files.bandSetFromFile) image.Header.Info.Band = band;
    // A notice, not a refusal: the import has succeeded without those contacts.
    if (rxLeftOut > 0) platform::notify(GetLangText(99141, "OTHER") + " " + std::to_string(rxLeftOut));
    return true;
}

std::unique_ptr<datafile::SiblingImporter> MakeSiblingImporter(const SiblingFileModel& files) {
    return std::make_unique<FileImporter>(files);
}

}  // namespace vesparin::import
