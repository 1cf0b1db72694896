// Renaming a ride (command 10): the name arrives in three parts of 12 bytes.
#include <cstring>

#include "core/game_steps.h"
#include "core/user_strings.h"
#include "rides/pending_rides.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"

namespace {

constexpr int NamePartLength = 12;
constexpr int NameBufferLength = 3 * NamePartLength;
// A ride's user string stands in for the two argument words of its default name.
constexpr std::uint8_t RideNameUserStringFlags = 4;

char RideNameBuffer[NameBufferLength];

// The part's place in the buffer: parts 1 and 2 first, the last part (0) at the end.
int PartOffset(int part) { return part == 0 ? 2 * NamePartLength : (part - 1) * NamePartLength; }

// As the text prompt does: no control bytes and no format codes in a typed name.
bool IsDroppedNameByte(std::uint8_t byte) { return byte < 32 || (byte >= 123 && byte <= 155); }

void FilterName(const char* in, char* out) {
    std::size_t length = 0;
    for (int index = 0; index < NameBufferLength && in[index] != '\0'; ++index) {
        const auto byte = static_cast<std::uint8_t>(in[index]);
        if (!IsDroppedNameByte(byte)) out[length++] = in[index];
    }
    out[length] = '\0';
}

}  // namespace

Money GameCmdRenameRide(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideRunningCosts;
    const int part = args.values[0];
    const int rideIndex = args.values[1];
    RideRecord* ride = GetRide(rideIndex);
    if (!ride || part < 0 || part > 2) return FailGameCommand(TextIdNone);
    std::memcpy(RideNameBuffer + PartOffset(part), args.text, NamePartLength);
    RideNameBuffer[NameBufferLength - 1] = '\0';
    if (part != 0) return 0;

    char name[NameBufferLength];
    FilterName(RideNameBuffer, name);
    char currentName[RideNameCapacity];
    FormatRideName(*ride, currentName, sizeof currentName);
    if (std::strcmp(name, currentName) == 0) return 0;
    if (name[0] == '\0') return FailGameCommand(TextInvalidRideName);
    TextId reason = TextIdNone;
    const TextId nameId = AddUserString(name, RideNameUserStringFlags, reason);
    if (nameId == 0) return FailGameCommand(reason);
    if (!(flags & GameCommandFlagApply)) {
        FreeUserString(nameId);
        return 0;
    }
    FreeUserString(ride->nameTextId);
    ride->nameTextId = nameId;
    RunGameStep(GameStepInvalidateScreen);
    InvalidateRideList(true);
    FinishRideCommand(rideIndex);
    return 0;
}
