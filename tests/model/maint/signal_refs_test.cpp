#include <gtest/gtest.h>

#include "maint_fixture.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::test {
namespace {

// After a signalling dialog: references to codes in use stay, references to codes out of
// use become none (0) and are never moved to another code.
TEST(SignalRefs, DanglingReferencesBecomeNone) {
    MaintData t;
    DataSet& d = t.d();
    d.Header.DTMF.EncInfo[3].Length = 2;
    d.Header.TwoTone.Inf[5].Valid = 1;   // index 4
    d.Header.FiveTone.Info[10].Valid = 1;  // index 9
    d.TwoToneDecodes[2].Valid = 1;       // number 3

    struct Refs {
        int16_t dtmf, twoTone, fiveTone, decode;
    };
    struct Case {
        int channel;
        Refs before, after;
    };
    const Case cases[] = {
        {0, {3, 4, 9, 3}, {3, 4, 9, 3}},        // all in use
        {1, {2, 5, 8, 1}, {0, 0, 0, 0}},        // all out of use
        {2, {-1, 24, 100, 17}, {0, 0, 0, 0}},   // out of range
        {3, {16, -5, 400, -2}, {0, 0, 0, 0}},
        {4000, {5, 3, 2, 4}, {0, 0, 0, 0}},     // the VFO rows too
        {4001, {3, 4, 9, 0}, {3, 4, 9, 0}},
    };
    for (const Case& c : cases) {
        CHData& ch = d.Channels[static_cast<size_t>(c.channel)];
        ch.Valid = 1;
        ch.DTMFCode = c.before.dtmf, ch.RPGRCODE_2T = c.before.twoTone;
        ch.RPGRCODE_5T = c.before.fiveTone, ch.R2ToneDecGroup = c.before.decode;
    }
    CHData& unused = d.Channels[7];
    unused.DTMFCode = 7, unused.RPGRCODE_2T = 7, unused.RPGRCODE_5T = 7, unused.R2ToneDecGroup = 7;

    d.Header.OneKey.Q_Call[0] = {1, 4};  // DTMF code 4: in use
    d.Header.OneKey.Q_Call[1] = {2, 1};  // 2-tone code 1: not
    d.Header.OneKey.Q_Call[2] = {3, 10};
    d.Header.OneKey.Q_Call[3] = {0, 9};  // no code called
    d.Header.Alert.ToneType = 2, d.Header.Alert.Tone_ID = 3;

    Update_SignalRefs(d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const CHData& ch = d.Channels[static_cast<size_t>(c.channel)];
        EXPECT_EQ(ch.DTMFCode, c.after.dtmf);
        EXPECT_EQ(ch.RPGRCODE_2T, c.after.twoTone);
        EXPECT_EQ(ch.RPGRCODE_5T, c.after.fiveTone);
        EXPECT_EQ(ch.R2ToneDecGroup, c.after.decode);
    }
    EXPECT_EQ(unused.DTMFCode, 7);
    EXPECT_EQ(unused.R2ToneDecGroup, 7);
    EXPECT_EQ(d.Header.OneKey.Q_Call[0].Call_ID, 4);
    EXPECT_EQ(d.Header.OneKey.Q_Call[1].Call_ID, 0);
    EXPECT_EQ(d.Header.OneKey.Q_Call[2].Call_ID, 10);
    EXPECT_EQ(d.Header.OneKey.Q_Call[3].Call_ID, 9);
    EXPECT_EQ(d.Header.Alert.Tone_ID, 0);

    // The alarm follows the list of its tone type.
    struct AlarmCase {
        int16_t toneType, toneId, after;
    };
    for (const AlarmCase& a : {AlarmCase{1, 3, 3}, AlarmCase{1, 9, 0}, AlarmCase{2, 9, 9}, AlarmCase{0, 50, 50}}) {
        d.Header.Alert.ToneType = a.toneType, d.Header.Alert.Tone_ID = a.toneId;
        Update_SignalRefs(d);
        EXPECT_EQ(d.Header.Alert.Tone_ID, a.after) << a.toneType << " " << a.toneId;
    }
}

}  // namespace
}  // namespace vesparin::test
