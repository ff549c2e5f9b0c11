// The settings file as start-up reads it: any bytes, up to megabytes (a fuzzed piece repeated), present
// or not, readable or not. No read hands out more than kSettingsReadBytes; the start flag is that of the
// file's first line, read as UTF-8 without carriage returns (of the bytes read, where the first line is
// longer); start-up runs on it; a flag written reads back as written, in the file's own form.

#include "app/orv.h"
#include "app/settings_file.h"
#include "fake_platform.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "reference_start_flag.h"

#include <memory>

namespace {

using orv::fuzz::FuzzInput;

QByteArray settingsFile(FuzzInput& input)
{
    if (input.below(2) == 0) {
        return input.bytes(64);
    }
    const QByteArray piece = input.bytes(16);
    return input.bytes(12) + piece.repeated(input.below(256) * input.below(256));
}

// The flag of the first line among the bytes, with a reference parse: white space, a sign, digits.
int referenceFlag(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.remove(u'\r');
    return orv::fuzz::referenceStartFlag(text.section(u'\n', 0, 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    orv::testing::FakePlatform platform;
    orv::testing::addMinimalContent(platform);
    const QString name = QString::fromLatin1(orv::kSettingsFileName);
    const bool present = input.below(4) != 0;
    const QByteArray bytes = settingsFile(input);
    if (present) {
        platform.storage[name] = bytes;
    }
    platform.storageReadable = input.below(8) != 0;
    platform.storageWritable = input.below(4) != 0;

    const std::optional<int> flag = orv::readStartFlag(platform);
    ORV_FUZZ_CHECK(platform.largestStorageRead <= orv::kSettingsReadBytes);
    if (!present || !platform.storageReadable) {
        ORV_FUZZ_CHECK(!flag.has_value());
    } else {
        ORV_FUZZ_CHECK(flag.has_value());
        ORV_FUZZ_CHECK(*flag == referenceFlag(bytes.left(orv::kSettingsReadBytes)));
    }

    auto app = std::make_unique<orv::Orv>(platform);
    app->startup();
    ORV_FUZZ_CHECK(platform.largestStorageRead <= orv::kSettingsReadBytes);

    const qint32 written = input.int32();
    platform.storageReadable = true;
    if (orv::writeStartFlag(platform, written)) {
        ORV_FUZZ_CHECK(platform.storage.value(name) == orv::settingsFileBytes(written));
        ORV_FUZZ_CHECK(orv::readStartFlag(platform) == written);
    }
    return 0;
}
