/*
 * Checks how a platform event record becomes a toolkit event. The type tables are tested number by
 * number in both directions; the other tests fill in a record, construct an event from it and
 * compare the fields. Fields that a kind of record does not carry must keep their defaults, which
 * is why the default event has a test of its own.
 */
#include "DEvent.h"
#include "Input.h"
#include "KEvent.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ZGUI::DEvent;

TEST(DEventTest, TypeTablesInBothDirections) {
    // Types 0 to 3 and 12 to 14 keep their number, 4 to 7 move up by one, and 15 to 17 go to 100,
    // 101 and 103. So platform 4 and 102 have no toolkit type.
    const std::map<int, int> toPlatform = {{0, 0},   {1, 1},    {2, 2},    {3, 3},   {4, 5},
                                           {5, 6},   {6, 7},    {7, 8},    {12, 12}, {13, 13},
                                           {14, 14}, {15, 100}, {16, 101}, {17, 103}};
    // Runs past both ends of the table and through its gaps, such as 8 to 11, where -1 is
    // expected.
    for (int type = -2; type <= 107; ++type) {
        const auto it = toPlatform.find(type);
        EXPECT_EQ(DEvent::typeToPlatform(type), it == toPlatform.end() ? -1 : it->second)
            << "toolkit " << type;
    }
    // The table can be turned round because no two toolkit types share a platform number.
    std::map<int, int> fromPlatform;
    for (const auto& [type, platform] : toPlatform) {
        fromPlatform[platform] = type;
    }
    for (int platform = -2; platform <= 107; ++platform) {
        const auto it = fromPlatform.find(platform);
        EXPECT_EQ(DEvent::typeFromPlatform(platform), it == fromPlatform.end() ? -1 : it->second)
            << "platform " << platform;
    }
}

TEST(DEventTest, DefaultEvent) {
    const DEvent event;
    EXPECT_EQ(event.type, ZGUI::EVENT_NONE);
    EXPECT_EQ(event.x, 0);
    EXPECT_EQ(event.y, 0);
    EXPECT_EQ(event.accelX, 0.0f);
    EXPECT_EQ(event.character, 'a');
    EXPECT_EQ(event.key, 100);
    EXPECT_EQ(DEvent(nullptr).type, ZGUI::EVENT_NONE);
}

TEST(DEventTest, KeyRecordsCarryTheirKey) {
    struct Case {
        int64_t platformType;
        int32_t keyCode;
        char typed;
        int type;
        int key;
    };
    // Codes 11, 42 and 100 pass unchanged, while 250 gives -1. The character record has code 25
    // but keeps the default key 100, and platform type 4 has no counterpart, so its type is -1.
    // The typed character is copied in every case.
    const Case cases[] = {
        {K_EVENT_KEYDOWN, 11, 'x', ZGUI::EVENT_KEY_DOWN, 11},
        {K_EVENT_KEYUP, 42, 'r', ZGUI::EVENT_KEY_UP, 42},
        {K_EVENT_KEYDOWN, 100, '?', ZGUI::EVENT_KEY_DOWN, 100},
        {K_EVENT_KEYDOWN, 250, '?', ZGUI::EVENT_KEY_DOWN, -1},
        // A character record carries no key.
        {K_EVENT_CHARACTER, 25, 'A', ZGUI::EVENT_CHARACTER, 100},
        {4, 25, 'q', -1, 100},
    };
    for (const Case& c : cases) {
        KEvent record;
        record.type = c.platformType;
        record.keyCode = c.keyCode;
        record.typedChar = c.typed;
        const DEvent event(&record);
        EXPECT_EQ(event.type, c.type) << "platform type " << c.platformType;
        EXPECT_EQ(event.key, c.key) << "platform type " << c.platformType;
        EXPECT_EQ(event.character, c.typed);
    }
    // This instance is shared by the whole process, so it is dropped before another test can meet
    // it.
    ZGUI::Input::deleteInstance();
}

TEST(DEventTest, TouchRecordCarriesTouchFields) {
    KEvent record;
    record.type = K_EVENT_TOUCH;
    record.touchPhase = K_TOUCH_MOVED;
    record.touchId = 7;
    record.touchRef = 7;
    record.touchIndex = 1;
    record.touchCount = 3;
    record.touchX = 100;
    record.touchY = 200;
    record.touchPrevX = 90;
    record.touchPrevY = 190;
    const DEvent event(&record);
    EXPECT_EQ(event.type, ZGUI::EVENT_TOUCH);
    EXPECT_EQ(event.phase, 1);
    EXPECT_EQ(event.id, 7);
    EXPECT_EQ(event.touchId, 7);
    EXPECT_EQ(event.touchIndex, 1);
    EXPECT_EQ(event.touchCount, 3);
    EXPECT_EQ(event.touchX, 100);
    EXPECT_EQ(event.touchY, 200);
    EXPECT_EQ(event.prevX, 90);
    EXPECT_EQ(event.prevY, 190);
    // The touch position goes to touchX and touchY only; the pointer position stays at what the
    // record's mouse fields hold.
    EXPECT_EQ(event.x, 0);

    // A phase outside 0..2 is not taken over, so no window sees a false begin.
    record.touchPhase = 5;
    EXPECT_EQ(DEvent(&record).phase, -1);
}

TEST(DEventTest, AccelerometerAndPointerValuesAlwaysCopied) {
    KEvent record;
    record.type = K_EVENT_ACCELEROMETER;
    // Pointer fields are filled in on a record that is not a pointer event, to show that they are
    // copied whatever the type.
    record.mouseX = 12;
    record.mouseY = 34;
    record.accelX = 0.25f;
    record.accelY = -0.5f;
    record.accelZ = 1.0f;
    const DEvent event(&record);
    EXPECT_EQ(event.type, ZGUI::EVENT_ACCELEROMETER);
    EXPECT_EQ(event.x, 12);
    EXPECT_EQ(event.y, 34);
    EXPECT_EQ(event.accelX, 0.25f);
    EXPECT_EQ(event.accelY, -0.5f);
    EXPECT_EQ(event.accelZ, 1.0f);
}

TEST(DEventTest, AuxCodeBecomesState) {
    // Codes -1 to 3 map to the states 4, 2, 0, 3 and 1. Codes outside that range, here 4 and -7,
    // get state 4, the same as -1.
    const std::pair<int64_t, long> cases[] = {{-1, 4}, {0, 2}, {1, 0}, {2, 3}, {3, 1}, {4, 4}, {-7, 4}};
    for (const auto& [aux, state] : cases) {
        KEvent record;
        record.type = K_EVENT_AUX;
        record.auxCode = aux;
        const DEvent event(&record);
        EXPECT_EQ(event.type, ZGUI::EVENT_AUX);
        EXPECT_EQ(event.state, state) << "aux code " << aux;
    }
}

} // namespace
