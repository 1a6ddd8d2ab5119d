#include <gtest/gtest.h>

#include "maint_fixture.h"
#include "model/maint/repair/update_refs.h"

namespace vesparin::test {
namespace {

struct Refs {
    int16_t dtmf, twoTone, fiveTone, decode;
};

void setRefs(CHData& ch, Refs r) {
    ch.Valid = 1;
    ch.DTMFCode = r.dtmf, ch.RPGRCODE_2T = r.twoTone, ch.RPGRCODE_5T = r.fiveTone, ch.R2ToneDecGroup = r.decode;
}

void expectRefs(const CHData& ch, Refs r) {
    EXPECT_EQ(ch.DTMFCode, r.dtmf);
    EXPECT_EQ(ch.RPGRCODE_2T, r.twoTone);
    EXPECT_EQ(ch.RPGRCODE_5T, r.fiveTone);
    EXPECT_EQ(ch.R2ToneDecGroup, r.decode);
}

// After a signalling dialog: references to codes in use stay; a channel's 0-based code index
// that names a code out of use moves to the first code in use of its list (index 0 is code 1,
// not "none"); a decode entry number above 0 moves to the first decode entry in use.
TEST(SignalRefs, DanglingReferencesMoveToTheFirstCodeInUse) {
    MaintData t;
    DataSet& d = t.d();
    d.Header.DTMF.EncInfo[3].Length = 2;   // index 3
    d.Header.DTMF.EncInfo[8].Length = 1;   // index 8
    d.Header.TwoTone.Inf[5].Valid = 1;     // index 4
    d.Header.FiveTone.Info[10].Valid = 1;  // index 9
    d.TwoToneDecodes[2].Valid = 1;         // number 3

    struct Case {
        int channel;
        Refs before, after;
    };
    const Case cases[] = {
        {0, {3, 4, 9, 3}, {3, 4, 9, 3}},       // all in use
        {1, {8, 4, 9, 3}, {8, 4, 9, 3}},       // the second DTMF code in use
        {2, {2, 5, 8, 1}, {3, 4, 9, 3}},       // all out of use
        {3, {0, 0, 0, 0}, {3, 4, 9, 0}},       // index 0 is code 1, out of use; decode none stays
        {4, {-1, 24, 100, 17}, {3, 4, 9, 3}},  // out of range
        {5, {16, -5, 400, -2}, {3, 4, 9, -2}},
        {4000, {5, 3, 2, 4}, {3, 4, 9, 3}},    // the VFO rows too
        {4001, {3, 4, 9, 0}, {3, 4, 9, 0}},
    };
    for (const Case& c : cases) setRefs(d.Channels[static_cast<size_t>(c.channel)], c.before);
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
        expectRefs(d.Channels[static_cast<size_t>(c.channel)], c.after);
    }
    EXPECT_EQ(unused.DTMFCode, 7);
    EXPECT_EQ(unused.R2ToneDecGroup, 7);
    // Quick calls name codes by number: a code out of use leaves the call without one.
    EXPECT_EQ(d.Header.OneKey.Q_Call[0].Call_ID, 4);
    EXPECT_EQ(d.Header.OneKey.Q_Call[1].Call_ID, 0);
    EXPECT_EQ(d.Header.OneKey.Q_Call[2].Call_ID, 10);
    EXPECT_EQ(d.Header.OneKey.Q_Call[3].Call_ID, 9);
    EXPECT_EQ(d.Header.Alert.Tone_ID, 9);

    // The alarm follows the list of its tone type.
    struct AlarmCase {
        int16_t toneType, toneId, after;
    };
    for (const AlarmCase& a : {AlarmCase{1, 3, 3}, AlarmCase{1, 8, 8}, AlarmCase{1, 9, 3}, AlarmCase{1, 0, 3},
                               AlarmCase{2, 9, 9}, AlarmCase{2, -4, 9}, AlarmCase{0, 50, 50}}) {
        d.Header.Alert.ToneType = a.toneType, d.Header.Alert.Tone_ID = a.toneId;
        Update_SignalRefs(d);
        EXPECT_EQ(d.Header.Alert.Tone_ID, a.after) << a.toneType << " " << a.toneId;
    }
}

// With no code of a list in use, every reference into it becomes 0.
TEST(SignalRefs, EmptyListsLeaveIndexZero) {
    MaintData t;
    DataSet& d = t.d();
    setRefs(d.Channels[0], {5, 6, 7, 8});
    setRefs(d.Channels[1], {0, 0, 0, 0});
    d.Header.Alert.ToneType = 1, d.Header.Alert.Tone_ID = 6;
    Update_SignalRefs(d);
    expectRefs(d.Channels[0], {0, 0, 0, 0});
    expectRefs(d.Channels[1], {0, 0, 0, 0});
    EXPECT_EQ(d.Header.Alert.Tone_ID, 0);
}

}  // namespace
}  // namespace vesparin::test
