/*
 * Turns a data set into bytes of a chosen older version: the version and edition go into a context
 * that steers the section writers, and the file form wraps that payload under its version text.
 */
#include "older_payload_writer.h"

#include <string>

#include "datafile/payload_sections.h"
#include "datafile/rdt_container.h"
#include "datafile/versions/version_gates.h"

namespace vesparin::test {

std::vector<uint8_t> WriteOlderPayload(const DataSet& data, int fileVersion, int fileEdition) {
    datafile::PayloadContext context;
    context.version = fileVersion;
    // Below the edition-byte gate the requested edition is dropped and 1 is used.
    context.fileEdition =
        datafile::versions::Holds(fileVersion, datafile::versions::kEditionByte) ? fileEdition : 1;
    datafile::PayloadWriter w;
    datafile::WriteSections(w, data, context);
    return w.take();
}

std::vector<uint8_t> WriteOlderFile(const DataSet& data, int fileVersion, int fileEdition) {
    return datafile::WrapPayload(WriteOlderPayload(data, fileVersion, fileEdition),
                                 'V' + std::to_string(fileVersion));
}

}  // namespace vesparin::test
