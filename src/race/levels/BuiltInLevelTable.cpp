// The step lists of the built-in levels. World 1 level 1 and world 2 level 1 are drawn by hand;
// the others are written by tools/levelgen from each world's mix of features (levelgen.py emit),
// and every level has a run in tests/data/runs that the level checker found and the tests replay.
#include <array>

#include "race/levels/BuiltInLevels.hpp"

namespace velkor {

namespace {

// Builds the track data of the built-in levels at compile time and hands it out by world and
// level. Each level is a constexpr array of steps that point at the arrays of points above it:
// polyline lays the first stretch, append carries on from the end of the track, arc and ellipse
// add curves, and rounding reworks the planks just laid. Order matters, because offsets count from
// the current end and rounding counts back from it. kWorlds gathers the step arrays, and
// builtInLevelSteps returns a view of one of them without copying it.
constexpr float kPi18 = static_cast<float>(kPi / 18);

/// An angle of n / d half turns, computed in double as the level data writes it.
constexpr float pi(double n, double d = 1) { return static_cast<float>(n * kPi / d); }

// World 1, level 1: bumps, a washboard of small steps, bumps again.
constexpr Ponto kW01L01Points[] = {
    {-0.5f, 0},   {6, 0},        {1, 0.7f},    {1.5f, -0.7f}, {1.5f, 0},     {1, 0.7f},
    {1, -0.7f},   {1, 0.7f},     {2, -0.7f},   {4, 0},        {0.3f, 0.1f},  {0.3f, -0.1f},
    {0.3f, 0.1f}, {0.3f, -0.1f}, {0.3f, 0.1f}, {0.3f, -0.1f}, {0.3f, 0.1f},  {0.3f, -0.1f},
    {0.3f, 0.1f}, {0.3f, -0.1f}, {4, 0},       {1, 0.7f},     {1.5f, -0.7f}, {2, 0},
    {1, 0.7f},    {1, -0.7f},    {1, 0.7f},    {2, -0.7f},    {4, 0},        {10, 0},
};
// The 30 pairs are a start and 29 planks, so the count 29 makes the rounding reach back over the
// whole polyline. With a positive radius only, the valleys are softened and the crests keep their
// edge. In the washboard a plank falls and the next rises by atan(0.1 / 0.3), about 18.4 degrees
// each, so a valley turns by 36.9 degrees and takes three parts of 10 degrees. All rises and falls
// cancel, so the track ends at its starting height, at x = -0.5 + 49.5 = 49.
constexpr LevelStep kW01L01[] = {
    polyline(kW01L01Points),
    rounding(29, 0.6f, kPi18),
};

// World 2, level 1: a loop, two free-standing arcs, then ground again to the finish.
constexpr Ponto kW02L01Opening[] = {{-0.5f, 0}, {1, 0}, {1, 0}, {1, 0}};
// The first pair is not a plank but the offset from the end of the last arc to where the ground
// starts again, 5 further right at the same height. Two planks follow, 4 level and then 1 up over
// 1 across, a 45 degree ramp. That is why the rounding after this list has the count 2. Adding a
// pair here means raising that count too.
constexpr Ponto kW02L01Ramp[] = {{5, 0}, {4, 0}, {1, 1}};
// Starts 2 to the right of and 1 above the tip of the ramp, so the ramp and this stretch do not
// touch and have to be jumped between. Only the pairs after the first are planks: 2 and then 10
// long, both level, so there is no corner here to round.
constexpr Ponto kW02L01Finish[] = {{2, 1}, {2, 0}, {10, 0}};
// Opens with mode(1) before the polyline, so the opening planks and the three arcs share that mode
// until mode(0) precedes the ramp. The two pairs of an arc are best read as a start and a second
// point: in the first they differ by {0.95, 0}, a level entry. It turns by 3 * kPi / 2, or 270
// degrees in 25 parts of 10.8 degrees. The offsets of the next arcs count from the end of the one
// before, so changing a radius or an angle shifts everything after it.
constexpr LevelStep kW02L01[] = {
    mode(1),
    polyline(kW02L01Opening),
    rounding(2, 0.6f, kPi18),
    arc(25, {0.95f, -0.1f}, {1.9f, -0.1f}, 0.8f, static_cast<float>(3 * kPi / 2)),
    arc(25, {-0.6f, -3.5f}, {-0.2f, -5}, 0.8f, static_cast<float>(5 * kPi / 4)),
    arc(25, {-3, 1.4f}, {-4, 1.1f}, 1.2f, static_cast<float>(1.15 * kPi)),
    mode(0),
    append(kW02L01Ramp),
    rounding(2, 0.6f, kPi18),
    append(kW02L01Finish),
};

// The first pair of a polyline is the start of the track and the others are one plank each, given
// as across and up from the plank before. This list therefore starts at x = -0.5 and runs level to
// 3.7478316 + 1 - 0.5 = 4.2478316. The closing {1, 0} is the run up to the edge of the drop that
// opens the next list.
constexpr Ponto kW01L02P1[] = {
    {-0.5f, 0}, {3.7478316f, 0}, {1, 0},
};
// In an appended list the first pair is an offset without a plank. Here the track breaks off and
// goes on 0.4 further right and about 0.79 lower, then runs level for 3. After that it climbs
// 0.754 over 1.45, stays level for 1.90 and falls by the same 0.754 over 1.21. The list as a whole
// ends lower by just the height of the drop. Seven pairs make six planks, the count in the
// rounding that follows.
constexpr Ponto kW01L02P2[] = {
    {0.4f, -0.79103863f}, {3, 0}, {1.4743192f, 0}, {1.4519838f, 0.7541707f},
    {1.9025613f, 0}, {1.2148077f, -0.7541707f}, {1.5f, 0},
};
// Starts with {0, 0}, so it joins the end of the list before without a gap. It holds two pointed
// bumps with a level plank between them. Each bump is a pair of planks with equal width and
// opposite height, such as 0.37 up and 0.37 down over 1.386 each. Keep both values in step when
// editing, or everything after the bump is raised or lowered.
constexpr Ponto kW01L02P3[] = {
    {0, 0}, {0.9437521f, 0}, {1.3860382f, 0.37074986f}, {1.3860382f, -0.37074986f},
    {1.722901f, 0}, {0.9563655f, 0.39506644f}, {0.9563655f, -0.39506644f}, {2.0033672f, 0},
};
// A table top: up 0.705 over 1.28, level for 1.80, down 0.705 over 1.28. The two slopes may differ
// in width, but their heights must cancel for the level to go on at the same height. The 1.5 at
// the end leaves flat track behind the last corner, whose rounding takes a little from the planks
// on both sides.
constexpr Ponto kW01L02P4[] = {
    {0, 0}, {1.2837906f, 0}, {1.2817527f, 0.7052732f}, {1.7986218f, 0},
    {1.2837789f, -0.7052732f}, {1.5f, 0},
};
constexpr Ponto kW01L02P5[] = {
    {0, 0}, {1.9836781f, 0}, {1.2738378f, 0.36985415f}, {1.2738378f, -0.36985415f},
    {1.3621733f, 0}, {0.92301035f, 0.33371833f}, {0.92301035f, -0.33371833f}, {1.9348713f, 0},
    {1.2319314f, 0.30588672f}, {1.2319314f, -0.30588672f}, {1.7006295f, 0},
};
constexpr Ponto kW01L02P6[] = {
    {0, 0}, {1.6192468f, 0}, {1.3544614f, 0.37588376f}, {1.3544614f, -0.37588376f},
    {2.060089f, 0},
};
constexpr Ponto kW01L02P7[] = {
    {0, 0}, {1.815872f, 0}, {1.3747638f, 0.69708294f}, {2.0791128f, 0},
    {1.4006155f, -0.69708294f}, {1.5f, 0},
};
// Ends with a plank of 1 on purpose of the drop that follows: in this level both lists that start
// with {0.4, ...} come after a list whose last pair is {1, 0}. The corner-free run gives a level
// edge to ride off, so no rounding is needed for it.
constexpr Ponto kW01L02P8[] = {
    {0, 0}, {1.1886108f, 0}, {1, 0},
};
constexpr Ponto kW01L02P9[] = {
    {0.4f, -0.88898104f}, {3, 0}, {1.4010955f, 0}, {2.1770937f, 0.9852197f},
    {2.4375384f, 0}, {1.7006618f, -0.9852197f}, {1.5f, 0},
};
constexpr Ponto kW01L02P10[] = {
    {0, 0}, {1.17399f, 0},
};
// The level closing stretch. A list of {0, 0} and {10, 0} ends every level of this table except
// world 1 level 1 and world 2 level 1, which carry the same 10 at the end of a longer list. It
// joins the list before without a gap.
constexpr Ponto kW01L02P11[] = {
    {0, 0}, {10, 0},
};
// Roundings come in pairs. The first has the planks of the list just added as its count and works
// on valleys; the second, with negative radius and angle, works on crests and counts the added
// planks too. After kW01L02P2 the slopes are 27.4 and 31.8 degrees, which hold three whole parts
// of pi / 21 (8.57 degrees) each, so 6 planks become 12. A changed height or angle can alter that
// number, and the second count must then follow. The two drops add up to 0.791 + 0.889 = 1.68.
constexpr LevelStep kW01L02[] = {
    polyline(kW01L02P1),
    append(kW01L02P2),
    rounding(6, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW01L02P3),
    rounding(7, 0.6f, pi(1, 21)),
    rounding(13, -0.6f, pi(-1, 21)),
    append(kW01L02P4),
    rounding(5, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW01L02P5),
    rounding(10, 0.6f, pi(1, 21)),
    rounding(18, -0.6f, pi(-1, 21)),
    append(kW01L02P6),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(6, -0.6f, pi(-1, 21)),
    append(kW01L02P7),
    rounding(5, 1, pi(1, 18)),
    rounding(9, -1, pi(-1, 18)),
    append(kW01L02P8),
    append(kW01L02P9),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW01L02P10),
    append(kW01L02P11),
};

constexpr Ponto kW01L03P1[] = {
    {-0.5f, 0}, {3.7678797f, 0},
};
constexpr Ponto kW01L03P2[] = {
    {0, 0}, {0.3f, 0.066f}, {0.3f, -0.066f}, {0.3f, 0.066f},
    {0.3f, -0.066f}, {0.3f, 0.066f}, {0.3f, -0.066f}, {0.3f, 0.066f},
    {0.3f, -0.066f}, {0.3f, 0.066f}, {0.3f, -0.066f}, {1.5f, 0},
};
constexpr Ponto kW01L03P3[] = {
    {0, 0}, {1.4006994f, 0}, {1, 0},
};
// The gap of 0.4 with a fall of about 1.07 is the one change of height that lasts in this level.
// The climb and the fall of 0.979 after it cancel, and so do the bumps and table tops of the other
// lists, so the finish lies 1.0749639 below the start.
constexpr Ponto kW01L03P4[] = {
    {0.4f, -1.0749639f}, {3, 0}, {1.7862357f, 0}, {1.7967464f, 0.97917014f},
    {1.6395972f, 0}, {1.6306485f, -0.97917014f}, {1.5f, 0},
};
constexpr Ponto kW01L03P5[] = {
    {0, 0}, {1.9335824f, 0}, {0.9749317f, 0.3542094f}, {0.9749317f, -0.3542094f},
    {1.7039356f, 0}, {1.3728958f, 0.41344413f}, {1.3728958f, -0.41344413f}, {1.9878132f, 0},
};
constexpr Ponto kW01L03P6[] = {
    {0, 0}, {1.8940415f, 0}, {1.88905f, 0.816177f}, {1.9607775f, 0},
    {1.4652078f, -0.816177f}, {1.5f, 0},
};
constexpr Ponto kW01L03P7[] = {
    {0, 0}, {0.9688773f, 0}, {0.94964004f, 0.3123182f}, {0.94964004f, -0.3123182f},
    {1.3429279f, 0},
};
constexpr Ponto kW01L03P8[] = {
    {0, 0}, {1.9376534f, 0}, {1.8851599f, 0.98249686f}, {1.7938402f, 0},
    {1.8539388f, -0.98249686f}, {1.5f, 0},
};
// Three pointed bumps with level planks between them, eleven pairs and so ten planks. The valleys
// at the foot of a bump turn by its slope, about 22.4, 17.4 and 20.9 degrees here, and each bump
// has two such feet. These are the angles that decide how many planks the rounding after this list
// adds.
constexpr Ponto kW01L03P9[] = {
    {0, 0}, {1.9543487f, 0}, {1.0163746f, 0.41775793f}, {1.0163746f, -0.41775793f},
    {1.4671255f, 0}, {1.3185273f, 0.4129704f}, {1.3185273f, -0.4129704f}, {1.7501715f, 0},
    {0.99011153f, 0.37826088f}, {0.99011153f, -0.37826088f}, {2.162963f, 0},
};
constexpr Ponto kW01L03P10[] = {
    {0, 0}, {1.0298953f, 0}, {1.5695608f, 0.81526846f}, {1.2362069f, 0},
    {1.6544625f, -0.81526846f}, {1.5f, 0},
};
constexpr Ponto kW01L03P11[] = {
    {0, 0}, {1.2402847f, 0},
};
constexpr Ponto kW01L03P12[] = {
    {0, 0}, {10, 0},
};
// The washboard is followed by other lists before the first rounding, and the count 6 reaches back
// over kW01L03P4 only, so the small waves keep their sharp edges. The table top of kW01L03P6 shows
// that two feet need not add the same: slopes of 23.4 and 29.1 degrees give two and three parts of
// pi / 21, hence 5 + 5 = 10 in the second count. For kW01L03P9, at pi / 19, the three bumps add 4,
// 2 and 4 planks to its ten.
constexpr LevelStep kW01L03[] = {
    polyline(kW01L03P1),
    append(kW01L03P2),
    append(kW01L03P3),
    append(kW01L03P4),
    rounding(6, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW01L03P5),
    rounding(7, 0.6f, pi(1, 21)),
    rounding(13, -0.6f, pi(-1, 21)),
    append(kW01L03P6),
    rounding(5, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW01L03P7),
    rounding(4, 0.6f, pi(1, 18)),
    rounding(6, -0.6f, pi(-1, 21)),
    append(kW01L03P8),
    rounding(5, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW01L03P9),
    rounding(10, 0.6f, pi(1, 19)),
    rounding(20, -0.6f, pi(-1, 19)),
    append(kW01L03P10),
    rounding(5, 1, pi(1, 18)),
    rounding(9, -1, pi(-1, 18)),
    append(kW01L03P11),
    append(kW01L03P12),
};

// A polyline may hold a whole feature as well as the start. Six pairs are the start and five
// planks: 4.22 level, a table top 0.97 high and 1.5 level. The count 5 of the rounding after it
// therefore takes in the opening plank too, whose far end is the first foot of the table top.
constexpr Ponto kW01L04P1[] = {
    {-0.5f, 0}, {4.2204695f, 0}, {2.0205805f, 0.9704329f}, {2.478708f, 0},
    {1.6482666f, -0.9704329f}, {1.5f, 0},
};
constexpr Ponto kW01L04P2[] = {
    {0, 0}, {1.3625838f, 0}, {0.9358579f, 0.41131335f}, {0.9358579f, -0.41131335f},
    {1.8917981f, 0},
};
constexpr Ponto kW01L04P3[] = {
    {0, 0}, {1.9244841f, 0}, {1.1422211f, 0.45115313f}, {1.1422211f, -0.45115313f},
    {1.6466345f, 0}, {0.9271635f, 0.35527477f}, {0.9271635f, -0.35527477f}, {1.416869f, 0},
};
constexpr Ponto kW01L04P4[] = {
    {0, 0}, {1.7357801f, 0},
};
// Eight waves of 0.3, four up and four down by 0.069, then 1.5 level, 3.9 in all. kW01L04P8 holds
// the same values again for the second washboard of the level, so a change of the wave height has
// to be made in both.
constexpr Ponto kW01L04P5[] = {
    {0, 0}, {0.3f, 0.069f}, {0.3f, -0.069f}, {0.3f, 0.069f},
    {0.3f, -0.069f}, {0.3f, 0.069f}, {0.3f, -0.069f}, {0.3f, 0.069f},
    {0.3f, -0.069f}, {1.5f, 0},
};
constexpr Ponto kW01L04P6[] = {
    {0, 0}, {1.1146418f, 0}, {1.1876948f, 0.41201514f}, {1.1876948f, -0.41201514f},
    {1.8808155f, 0},
};
constexpr Ponto kW01L04P7[] = {
    {0, 0}, {1.5774119f, 0},
};
constexpr Ponto kW01L04P8[] = {
    {0, 0}, {0.3f, 0.069f}, {0.3f, -0.069f}, {0.3f, 0.069f},
    {0.3f, -0.069f}, {0.3f, 0.069f}, {0.3f, -0.069f}, {0.3f, 0.069f},
    {0.3f, -0.069f}, {1.5f, 0},
};
constexpr Ponto kW01L04P9[] = {
    {0, 0}, {0.8984989f, 0}, {1.8852282f, 0.9352886f}, {1.4586357f, 0},
    {1.6404947f, -0.9352886f}, {1.5f, 0},
};
constexpr Ponto kW01L04P10[] = {
    {0, 0}, {1.5541787f, 0}, {1.1508169f, 0.39882815f}, {1.1508169f, -0.39882815f},
    {1.4036632f, 0}, {0.9130077f, 0.37473774f}, {0.9130077f, -0.37473774f}, {1.4298176f, 0},
};
constexpr Ponto kW01L04P11[] = {
    {0, 0}, {1.356367f, 0},
};
constexpr Ponto kW01L04P12[] = {
    {0, 0}, {10, 0},
};
// No list of this level starts with a drop, and the heights inside each list cancel, so the track
// finishes at its starting height. The first pair of roundings works at pi / 19, or 9.47 degrees:
// the feet of the table top turn by 25.7 and 30.5 degrees and hold two and three parts, which
// takes 5 planks to 10. The two washboards have other lists appended after them before the next
// rounding and stay sharp.
constexpr LevelStep kW01L04[] = {
    polyline(kW01L04P1),
    rounding(5, 1, pi(1, 19)),
    rounding(10, -1, pi(-1, 19)),
    append(kW01L04P2),
    rounding(4, 0.58f, pi(1, 21)),
    rounding(8, -0.58f, pi(-1, 21)),
    append(kW01L04P3),
    rounding(7, 0.6f, pi(1, 21)),
    rounding(15, -0.6f, pi(-1, 19)),
    append(kW01L04P4),
    append(kW01L04P5),
    append(kW01L04P6),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW01L04P7),
    append(kW01L04P8),
    append(kW01L04P9),
    rounding(5, 0.95f, pi(1, 18)),
    rounding(9, -0.95f, pi(-1, 18)),
    append(kW01L04P10),
    rounding(7, 0.6f, pi(1, 21)),
    rounding(15, -0.6f, pi(-1, 21)),
    append(kW01L04P11),
    append(kW01L04P12),
};

constexpr Ponto kW01L05P1[] = {
    {-0.5f, 0}, {3.391024f, 0}, {2.1192558f, 0.9901247f}, {1.2953848f, 0},
    {2.1283736f, -0.9901247f}, {1.5f, 0},
};
constexpr Ponto kW01L05P2[] = {
    {0, 0}, {1.4878019f, 0},
};
// The longest washboard of this level: fourteen waves of 0.3, seven up and seven down by 0.072,
// make 4.2 across, and the 1.5 after them is level. An odd number of waves would leave the rest of
// the level 0.072 higher, so waves should be added or removed in pairs.
constexpr Ponto kW01L05P3[] = {
    {0, 0}, {0.3f, 0.072f}, {0.3f, -0.072f}, {0.3f, 0.072f},
    {0.3f, -0.072f}, {0.3f, 0.072f}, {0.3f, -0.072f}, {0.3f, 0.072f},
    {0.3f, -0.072f}, {0.3f, 0.072f}, {0.3f, -0.072f}, {0.3f, 0.072f},
    {0.3f, -0.072f}, {0.3f, 0.072f}, {0.3f, -0.072f}, {1.5f, 0},
};
constexpr Ponto kW01L05P4[] = {
    {0, 0}, {1.6428263f, 0}, {1.0791417f, 0.4112395f}, {1.0791417f, -0.4112395f},
    {1.9746811f, 0}, {1.2200449f, 0.45157245f}, {1.2200449f, -0.45157245f}, {2.1138384f, 0},
    {1.2675202f, 0.471329f}, {1.2675202f, -0.471329f}, {1.4201262f, 0},
};
constexpr Ponto kW01L05P5[] = {
    {0, 0}, {1.8587766f, 0}, {2.2122438f, 1.2388489f}, {1.3231391f, 0},
    {2.4419231f, -1.2388489f}, {1.5f, 0},
};
constexpr Ponto kW01L05P6[] = {
    {0, 0}, {0.9775288f, 0}, {1.0586655f, 0.42605942f}, {1.0586655f, -0.42605942f},
    {2.1659222f, 0},
};
constexpr Ponto kW01L05P7[] = {
    {0, 0}, {1.5780373f, 0}, {1, 0},
};
// Joins a drop and a single bump in one list. The first pair leaves a gap of 0.4 and goes down
// 1.144852; the plank of 3 behind it is level ground to land on before the bump, 0.406 high,
// begins 1.44 further on.
constexpr Ponto kW01L05P8[] = {
    {0.4f, -1.144852f}, {3, 0}, {1.4411927f, 0}, {1.368775f, 0.40631887f},
    {1.368775f, -0.40631887f}, {1.3679558f, 0},
};
constexpr Ponto kW01L05P9[] = {
    {0, 0}, {1.104787f, 0},
};
constexpr Ponto kW01L05P10[] = {
    {0, 0}, {10, 0},
};
// The three bumps of kW01L05P4 have feet of about 20 to 21 degrees, each worth two parts of pi /
// 21, so six feet bring the count from 10 to 22. In kW01L05P8 the bump is flatter, 16.5 degrees,
// and each foot holds one part only: 5 planks become 7. The two passes of a pair may use different
// angles, as after kW01L05P6, because the second count depends on the first pass alone.
constexpr LevelStep kW01L05[] = {
    polyline(kW01L05P1),
    rounding(5, 1, pi(1, 21)),
    rounding(9, -1, pi(-1, 21)),
    append(kW01L05P2),
    append(kW01L05P3),
    append(kW01L05P4),
    rounding(10, 0.6f, pi(1, 21)),
    rounding(22, -0.6f, pi(-1, 21)),
    append(kW01L05P5),
    rounding(5, 1, pi(1, 18)),
    rounding(9, -1, pi(-1, 18)),
    append(kW01L05P6),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 18)),
    append(kW01L05P7),
    append(kW01L05P8),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(7, -0.6f, pi(-1, 21)),
    append(kW01L05P9),
    append(kW01L05P10),
};

constexpr Ponto kW01L06P1[] = {
    {-0.5f, 0}, {3.8501902f, 0}, {1, 0},
};
constexpr Ponto kW01L06P2[] = {
    {0.4f, -1.129515f}, {3, 0}, {1.4901524f, 0}, {1.1995891f, 0.4614358f},
    {1.1995891f, -0.4614358f}, {1.2120194f, 0},
};
constexpr Ponto kW01L06P3[] = {
    {0, 0}, {0.98403734f, 0}, {1, 0},
};
// A drop of 1.39 with two bumps behind it, nine pairs and eight planks. It is the second of the
// two drops in this level; the first, in kW01L06P2, is 1.13 deep. Together they put the finish
// 2.5198055 below the start.
constexpr Ponto kW01L06P4[] = {
    {0.4f, -1.3902905f}, {3, 0}, {1.3237413f, 0}, {1.1381016f, 0.36621058f},
    {1.1381016f, -0.36621058f}, {1.849193f, 0}, {1.0924861f, 0.43058962f}, {1.0924861f, -0.43058962f},
    {1.470079f, 0},
};
constexpr Ponto kW01L06P5[] = {
    {0, 0}, {1.1757921f, 0}, {2.7999265f, 1.2232122f}, {2.402115f, 0},
    {2.077208f, -1.2232122f}, {1.5f, 0},
};
constexpr Ponto kW01L06P6[] = {
    {0, 0}, {1.2318665f, 0},
};
constexpr Ponto kW01L06P7[] = {
    {0, 0}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {1.5f, 0},
};
constexpr Ponto kW01L06P8[] = {
    {0, 0}, {1.398608f, 0}, {1.0881445f, 0.37099552f}, {1.0881445f, -0.37099552f},
    {2.1350784f, 0}, {1.1434886f, 0.46246484f}, {1.1434886f, -0.46246484f}, {2.1121094f, 0},
    {1.0374923f, 0.47495517f}, {1.0374923f, -0.47495517f}, {1.3189423f, 0},
};
constexpr Ponto kW01L06P9[] = {
    {0, 0}, {1.2153399f, 0},
};
// Fourteen waves of 0.075, against eight or ten in the other three washboards of the level. The
// wave height is the same in all four, so they differ in length only: 4.2 here, 2.4 in kW01L06P13
// and 3 in kW01L06P7 and kW01L06P15, each with 1.5 level behind it.
constexpr Ponto kW01L06P10[] = {
    {0, 0}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {1.5f, 0},
};
constexpr Ponto kW01L06P11[] = {
    {0, 0}, {0.9778516f, 0}, {1.1642562f, 0.36704814f}, {1.1642562f, -0.36704814f},
    {1.9784422f, 0}, {1.1257986f, 0.4817216f}, {1.1257986f, -0.4817216f}, {1.7067779f, 0},
    {1.3735219f, 0.38215724f}, {1.3735219f, -0.38215724f}, {2.1220655f, 0},
};
constexpr Ponto kW01L06P12[] = {
    {0, 0}, {1.4942194f, 0},
};
constexpr Ponto kW01L06P13[] = {
    {0, 0}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {1.5f, 0},
};
constexpr Ponto kW01L06P14[] = {
    {0, 0}, {1.2675933f, 0},
};
constexpr Ponto kW01L06P15[] = {
    {0, 0}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {0.3f, 0.075f},
    {0.3f, -0.075f}, {0.3f, 0.075f}, {0.3f, -0.075f}, {1.5f, 0},
};
constexpr Ponto kW01L06P16[] = {
    {0, 0}, {0.8913944f, 0},
};
constexpr Ponto kW01L06P17[] = {
    {0, 0}, {10, 0},
};
// Four washboards alternate with smooth features. A rounding acts on the end of the track as it is
// at that moment, so it must stand directly after the list it is meant for; moved behind a later
// append it would take in other planks. After kW01L06P4 the count goes from 8 to 14 because the
// first bump, 17.8 degrees, adds one part of pi / 19 at each foot and the second, 21.5 degrees,
// adds two.
constexpr LevelStep kW01L06[] = {
    polyline(kW01L06P1),
    append(kW01L06P2),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(9, -0.6f, pi(-1, 21)),
    append(kW01L06P3),
    append(kW01L06P4),
    rounding(8, 0.6f, pi(1, 19)),
    rounding(14, -0.6f, pi(-1, 18)),
    append(kW01L06P5),
    rounding(5, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW01L06P6),
    append(kW01L06P7),
    append(kW01L06P8),
    rounding(10, 0.6f, pi(1, 18)),
    rounding(20, -0.6f, pi(-1, 18)),
    append(kW01L06P9),
    append(kW01L06P10),
    append(kW01L06P11),
    rounding(10, 0.6f, pi(1, 18)),
    rounding(18, -0.6f, pi(-1, 19)),
    append(kW01L06P12),
    append(kW01L06P13),
    append(kW01L06P14),
    append(kW01L06P15),
    append(kW01L06P16),
    append(kW01L06P17),
};

// The feet of this table top differ: 1.29 up over 2.87 is 24.2 degrees, 1.29 down over 2.15 is 31
// degrees. The steeper side takes one more plank when it is rounded, which is why the count after
// it grows by an odd number, from 5 to 10.
constexpr Ponto kW01L07P1[] = {
    {-0.5f, 0}, {4.4431434f, 0}, {2.8696363f, 1.2924339f}, {1.2471063f, 0},
    {2.1499965f, -1.2924339f}, {1.5f, 0},
};
constexpr Ponto kW01L07P2[] = {
    {0, 0}, {1.3715615f, 0}, {2.414977f, 1.3348876f}, {2.0624373f, 0},
    {2.793359f, -1.3348876f}, {1.5f, 0},
};
constexpr Ponto kW01L07P3[] = {
    {0, 0}, {1.6261852f, 0}, {1.3271586f, 0.49078554f}, {1.3271586f, -0.49078554f},
    {2.02021f, 0},
};
constexpr Ponto kW01L07P4[] = {
    {0, 0}, {1.7009234f, 0},
};
constexpr Ponto kW01L07P5[] = {
    {0, 0}, {0.3f, 0.078f}, {0.3f, -0.078f}, {0.3f, 0.078f},
    {0.3f, -0.078f}, {0.3f, 0.078f}, {0.3f, -0.078f}, {0.3f, 0.078f},
    {0.3f, -0.078f}, {0.3f, 0.078f}, {0.3f, -0.078f}, {0.3f, 0.078f},
    {0.3f, -0.078f}, {0.3f, 0.078f}, {0.3f, -0.078f}, {1.5f, 0},
};
constexpr Ponto kW01L07P6[] = {
    {0, 0}, {1.1374826f, 0}, {1, 0},
};
// The drop of 1.05 is the one lasting change of height in this level. Its list also carries two
// bumps of different steepness, 22.4 and 18.3 degrees, so their feet hold two parts and one part
// of pi / 18 and the count of 8 grows to 14.
constexpr Ponto kW01L07P7[] = {
    {0.4f, -1.0523407f}, {3, 0}, {1.2552164f, 0}, {1.1982507f, 0.49432498f},
    {1.1982507f, -0.49432498f}, {1.7322044f, 0}, {1.2051187f, 0.39931816f}, {1.2051187f, -0.39931816f},
    {1.7393651f, 0},
};
constexpr Ponto kW01L07P8[] = {
    {0, 0}, {0.97843325f, 0},
};
constexpr Ponto kW01L07P9[] = {
    {0, 0}, {0.3f, 0.078f}, {0.3f, -0.078f}, {0.3f, 0.078f},
    {0.3f, -0.078f}, {0.3f, 0.078f}, {0.3f, -0.078f}, {0.3f, 0.078f},
    {0.3f, -0.078f}, {1.5f, 0},
};
constexpr Ponto kW01L07P10[] = {
    {0, 0}, {1.1334978f, 0},
};
constexpr Ponto kW01L07P11[] = {
    {0, 0}, {10, 0},
};
// kW01L07P7 is appended right after kW01L07P6, whose last {1, 0} is the edge the drop starts from;
// taking one of them out alone would lose either the edge or the ground to land on. The washboards
// kW01L07P5 and kW01L07P9 have no rounding of their own, and the counts of the roundings after
// other lists stop short of them.
constexpr LevelStep kW01L07[] = {
    polyline(kW01L07P1),
    rounding(5, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW01L07P2),
    rounding(5, 1, pi(1, 18)),
    rounding(9, -1, pi(-1, 18)),
    append(kW01L07P3),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW01L07P4),
    append(kW01L07P5),
    append(kW01L07P6),
    append(kW01L07P7),
    rounding(8, 0.6f, pi(1, 18)),
    rounding(14, -0.6f, pi(-1, 21)),
    append(kW01L07P8),
    append(kW01L07P9),
    append(kW01L07P10),
    append(kW01L07P11),
};

constexpr Ponto kW01L08P1[] = {
    {-0.5f, 0}, {3.0867157f, 0}, {1, 0},
};
constexpr Ponto kW01L08P2[] = {
    {0.4f, -1.6335146f}, {3, 0}, {1.5937121f, 0}, {1.1905648f, 0.50989807f},
    {1.1905648f, -0.50989807f}, {2.010973f, 0},
};
constexpr Ponto kW01L08P3[] = {
    {0, 0}, {1.7970978f, 0}, {1.3910801f, 0.59652525f}, {1.3910801f, -0.59652525f},
    {2.179395f, 0}, {1.3973758f, 0.44575313f}, {1.3973758f, -0.44575313f}, {2.111978f, 0},
    {1.263663f, 0.5654764f}, {1.263663f, -0.5654764f}, {1.9680165f, 0},
};
constexpr Ponto kW01L08P4[] = {
    {0, 0}, {1.8101755f, 0}, {0.91719985f, 0.41326493f}, {0.91719985f, -0.41326493f},
    {1.7447581f, 0}, {1.3920302f, 0.46562067f}, {1.3920302f, -0.46562067f}, {1.8697437f, 0},
};
constexpr Ponto kW01L08P5[] = {
    {0, 0}, {1.2724748f, 0}, {3.0233674f, 1.379086f}, {1.0190647f, 0},
    {2.2736166f, -1.379086f}, {1.5f, 0},
};
constexpr Ponto kW01L08P6[] = {
    {0, 0}, {1.2714869f, 0}, {1, 0},
};
constexpr Ponto kW01L08P7[] = {
    {0.4f, -1.1946256f}, {3, 0}, {1.7864958f, 0}, {1.1074517f, 0.44977707f},
    {1.1074517f, -0.44977707f}, {1.4235016f, 0}, {1.3222675f, 0.40992224f}, {1.3222675f, -0.40992224f},
    {1.2586918f, 0},
};
constexpr Ponto kW01L08P8[] = {
    {0, 0}, {1.9228652f, 0}, {1, 0},
};
// A drop with nothing but level track behind it: 1.34 down, then 3 and 1.66 across. With no corner
// in the list there is no rounding step for it either.
constexpr Ponto kW01L08P9[] = {
    {0.4f, -1.3422706f}, {3, 0}, {1.6620594f, 0},
};
constexpr Ponto kW01L08P10[] = {
    {0, 0}, {10, 0},
};
// Three drops, in kW01L08P2, kW01L08P7 and kW01L08P9, lower the track by 1.634 + 1.195 + 1.342 =
// 4.17, the deepest finish of world 1. Two features have smaller radii than the usual 0.6 and 1:
// 0.55 after kW01L08P4 and 0.91 after kW01L08P5. Both passes of a pair use the same radius with
// opposite signs, so a changed radius has to be changed twice.
constexpr LevelStep kW01L08[] = {
    polyline(kW01L08P1),
    append(kW01L08P2),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(9, -0.6f, pi(-1, 21)),
    append(kW01L08P3),
    rounding(10, 0.6f, pi(1, 18)),
    rounding(20, -0.6f, pi(-1, 18)),
    append(kW01L08P4),
    rounding(7, 0.55f, pi(1, 18)),
    rounding(13, -0.55f, pi(-1, 21)),
    append(kW01L08P5),
    rounding(5, 0.91f, pi(1, 21)),
    rounding(10, -0.91f, pi(-1, 21)),
    append(kW01L08P6),
    append(kW01L08P7),
    rounding(8, 0.6f, pi(1, 18)),
    rounding(14, -0.6f, pi(-1, 18)),
    append(kW01L08P8),
    append(kW01L08P9),
    append(kW01L08P10),
};

constexpr Ponto kW02L02P1[] = {
    {-0.5f, 0}, {4.1897545f, 0}, {1.1094857f, 0.3900847f}, {1.1094857f, -0.3900847f},
    {1.724168f, 0}, {1.2080522f, 0.4950422f}, {1.2080522f, -0.4950422f}, {1.7243763f, 0},
    {1.0576042f, 0.3414464f}, {1.0576042f, -0.3414464f}, {1.8289942f, 0},
};
constexpr Ponto kW02L02P2[] = {
    {0, 0}, {1.9128119f, 0}, {1, 0},
};
// One level plank laid while mode(1) is in force. In this world such stretches are built from two
// lists, this one and the next, with a gap between the two planks; mode(0) is set again before the
// following list.
constexpr Ponto kW02L02P3[] = {
    {0, 0}, {2.5108082f, 0},
};
// The first pair opens a gap of 1.3757465 in the level track: the end of the plank before and the
// start of this one lie at the same height but do not touch. The plank after the gap is 2.32 long.
// A first pair of {0, 0} would close the gap and make it plain track.
constexpr Ponto kW02L02P4[] = {
    {1.3757465f, 0}, {2.323634f, 0},
};
constexpr Ponto kW02L02P5[] = {
    {0, 0}, {1.5f, 0}, {1.7090033f, 0}, {1, 0},
};
constexpr Ponto kW02L02P6[] = {
    {0, 0}, {2.8020346f, 0},
};
constexpr Ponto kW02L02P7[] = {
    {1.7284061f, 0}, {3.4284444f, 0},
};
// A dip instead of a table top: down 0.848 over 1.85, level for 1.61, up 0.848 over 2.08. Here the
// valleys are the two inner corners at the bottom, and the outer ones at the rim are crests. The
// pass with the positive radius therefore works on the bottom, adding two planks at 24.7 degrees
// and two at 22.2 degrees.
constexpr Ponto kW02L02P8[] = {
    {0, 0}, {1.5f, 0}, {1.4749342f, 0}, {1.8471613f, -0.84819746f},
    {1.6128392f, 0}, {2.080564f, 0.84819746f}, {1.5f, 0},
};
constexpr Ponto kW02L02P9[] = {
    {0, 0}, {1.1920726f, 0}, {1.2104899f, 0.44523752f}, {1.2104899f, -0.44523752f},
    {1.5855353f, 0},
};
constexpr Ponto kW02L02P10[] = {
    {0, 0}, {1.9237493f, 0}, {1.7504033f, 1.0683655f}, {1.6003745f, 0},
    {1.9127578f, -1.0683655f}, {1.5f, 0},
};
constexpr Ponto kW02L02P11[] = {
    {0, 0}, {1.6024649f, 0}, {1.1217752f, 0.41031003f}, {1.1217752f, -0.41031003f},
    {1.88234f, 0}, {1.2478048f, 0.3813176f}, {1.2478048f, -0.3813176f}, {2.0199437f, 0},
    {1.0318843f, 0.42515627f}, {1.0318843f, -0.42515627f}, {1.81477f, 0},
};
constexpr Ponto kW02L02P12[] = {
    {0, 0}, {0.9422404f, 0},
};
constexpr Ponto kW02L02P13[] = {
    {0, 0}, {10, 0},
};
// Each stretch in mode 1 consists of two appended planks with a gap between them, 1.38 wide the
// first time and 1.73 the second, and mode(0) follows before the next feature. The modes must stay
// in balance, or the rest of the level would be laid in mode 1. After kW02L02P11 the first pass
// uses pi / 30, or 6 degrees: the feet of 20.1, 17 and 22.4 degrees then hold 3, 2 and 3 parts,
// and 10 + 16 = 26.
constexpr LevelStep kW02L02[] = {
    polyline(kW02L02P1),
    rounding(10, 0.6f, pi(1, 18)),
    rounding(18, -0.6f, pi(-1, 18)),
    append(kW02L02P2),
    mode(1),
    append(kW02L02P3),
    append(kW02L02P4),
    mode(0),
    append(kW02L02P5),
    mode(1),
    append(kW02L02P6),
    append(kW02L02P7),
    mode(0),
    append(kW02L02P8),
    rounding(6, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW02L02P9),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW02L02P10),
    rounding(5, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW02L02P11),
    rounding(10, 0.6f, pi(1, 30)),
    rounding(26, -0.6f, pi(-1, 21)),
    append(kW02L02P12),
    append(kW02L02P13),
};

constexpr Ponto kW02L03P1[] = {
    {-0.5f, 0}, {3.2163823f, 0}, {1, 0},
};
constexpr Ponto kW02L03P2[] = {
    {0, 0}, {2.0996153f, 0},
};
constexpr Ponto kW02L03P3[] = {
    {1.4387997f, 0}, {2.8169339f, 0},
};
constexpr Ponto kW02L03P4[] = {
    {0, 0}, {1.5f, 0}, {1.7022676f, 0}, {1, 0},
};
constexpr Ponto kW02L03P5[] = {
    {0, 0}, {2.209971f, 0},
};
constexpr Ponto kW02L03P6[] = {
    {1.2960466f, 0}, {2.7662086f, 0},
};
constexpr Ponto kW02L03P7[] = {
    {0, 0}, {1.5f, 0}, {1.6811142f, 0}, {1, 0},
};
constexpr Ponto kW02L03P8[] = {
    {0, 0}, {2.3100204f, 0},
};
constexpr Ponto kW02L03P9[] = {
    {1.6867384f, 0}, {2.4132178f, 0},
};
constexpr Ponto kW02L03P10[] = {
    {0, 0}, {1.5f, 0}, {1.2039915f, 0}, {1.1738166f, 0.3703859f},
    {1.1738166f, -0.3703859f}, {2.125001f, 0},
};
constexpr Ponto kW02L03P11[] = {
    {0, 0}, {0.9578619f, 0}, {1, 0},
};
constexpr Ponto kW02L03P12[] = {
    {0, 0}, {2.8694565f, 0},
};
constexpr Ponto kW02L03P13[] = {
    {1.4358422f, 0}, {2.7146807f, 0},
};
// Twelve pairs because the 1.5 that follows each stretch in mode 1 stands at the front, ahead of
// three bumps. The count after this list is 11 and not the 10 of the lists with three bumps that
// lack that plank.
constexpr Ponto kW02L03P14[] = {
    {0, 0}, {1.5f, 0}, {1.4880246f, 0}, {1.1926553f, 0.39732283f},
    {1.1926553f, -0.39732283f}, {1.8220375f, 0}, {1.1091666f, 0.42128134f}, {1.1091666f, -0.42128134f},
    {1.583308f, 0}, {1.3092619f, 0.43399316f}, {1.3092619f, -0.43399316f}, {1.975438f, 0},
};
constexpr Ponto kW02L03P15[] = {
    {0, 0}, {0.9299106f, 0}, {2.1001346f, -1.2771785f}, {1.5700554f, 0},
    {2.6312654f, 1.2771785f}, {1.5f, 0},
};
constexpr Ponto kW02L03P16[] = {
    {0, 0}, {1.8202401f, 0}, {1, 0},
};
constexpr Ponto kW02L03P17[] = {
    {0, 0}, {2.7970665f, 0},
};
constexpr Ponto kW02L03P18[] = {
    {1.4087286f, 0}, {2.5303624f, 0},
};
constexpr Ponto kW02L03P19[] = {
    {0, 0}, {1.5f, 0}, {1.2306925f, 0}, {2.1849542f, 1.0538775f},
    {1.6989827f, 0}, {2.262987f, -1.0538775f}, {1.5f, 0},
};
constexpr Ponto kW02L03P20[] = {
    {0, 0}, {1.8182218f, 0},
};
constexpr Ponto kW02L03P21[] = {
    {0, 0}, {10, 0},
};
// Five gaps of the same build, each made of mode(1), a plank, a gap with a plank, and mode(0).
// kW02L03P4 and kW02L03P7 stand between two of them and end in {1, 0}, the last plank before the
// mode changes again. After kW02L03P14 the first pass uses pi / 24, or 7.5 degrees: all six feet,
// between 18.3 and 20.8 degrees, hold two parts, hence 11 + 12 = 23. The heights cancel in every
// list, so the level ends as high as it starts.
constexpr LevelStep kW02L03[] = {
    polyline(kW02L03P1),
    mode(1),
    append(kW02L03P2),
    append(kW02L03P3),
    mode(0),
    append(kW02L03P4),
    mode(1),
    append(kW02L03P5),
    append(kW02L03P6),
    mode(0),
    append(kW02L03P7),
    mode(1),
    append(kW02L03P8),
    append(kW02L03P9),
    mode(0),
    append(kW02L03P10),
    rounding(5, 0.6f, pi(1, 18)),
    rounding(7, -0.6f, pi(-1, 18)),
    append(kW02L03P11),
    mode(1),
    append(kW02L03P12),
    append(kW02L03P13),
    mode(0),
    append(kW02L03P14),
    rounding(11, 0.6f, pi(1, 24)),
    rounding(23, -0.6f, pi(-1, 21)),
    append(kW02L03P15),
    rounding(5, 0.82f, pi(1, 19)),
    rounding(10, -0.82f, pi(-1, 19)),
    append(kW02L03P16),
    mode(1),
    append(kW02L03P17),
    append(kW02L03P18),
    mode(0),
    append(kW02L03P19),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW02L03P20),
    append(kW02L03P21),
};

constexpr Ponto kW02L04P1[] = {
    {-0.5f, 0}, {3.0734313f, 0}, {2.600253f, 1.4362859f}, {1.669556f, 0},
    {2.398917f, -1.4362859f}, {1.5f, 0},
};
constexpr Ponto kW02L04P2[] = {
    {0, 0}, {1.374804f, 0}, {1, 0},
};
constexpr Ponto kW02L04P3[] = {
    {0, 0}, {2.5490956f, 0},
};
constexpr Ponto kW02L04P4[] = {
    {1.4735775f, 0}, {2.8359215f, 0},
};
// Three narrow and rather steep bumps behind the usual 1.5 and a short level plank. The middle one
// is the steepest, 0.469 up over 0.962, or 26 degrees, and decides how tight the corners between
// the planks get.
constexpr Ponto kW02L04P5[] = {
    {0, 0}, {1.5f, 0}, {0.8615813f, 0}, {1.2178977f, 0.44493806f},
    {1.2178977f, -0.44493806f}, {1.4080877f, 0}, {0.96192724f, 0.46904898f}, {0.96192724f, -0.46904898f},
    {1.3120894f, 0}, {0.984948f, 0.4243881f}, {0.984948f, -0.4243881f}, {1.3007085f, 0},
};
constexpr Ponto kW02L04P6[] = {
    {0, 0}, {1.1525006f, 0}, {1, 0},
};
constexpr Ponto kW02L04P7[] = {
    {0, 0}, {2.8435264f, 0},
};
constexpr Ponto kW02L04P8[] = {
    {1.7764741f, 0}, {2.1232662f, 0},
};
constexpr Ponto kW02L04P9[] = {
    {0, 0}, {1.5f, 0}, {1.6769953f, 0}, {1.146756f, 0.5103136f},
    {1.146756f, -0.5103136f}, {2.0525923f, 0},
};
// Two bumps of very different shape: 0.551 high over 0.910 to each side, or 31.2 degrees, and
// 0.403 over 1.367, or 16.4 degrees. With parts of pi / 21 the feet of the first add three planks
// each and those of the second one each.
constexpr Ponto kW02L04P10[] = {
    {0, 0}, {1.1506661f, 0}, {0.91035503f, 0.5507932f}, {0.91035503f, -0.5507932f},
    {1.2868007f, 0}, {1.3667475f, 0.40301815f}, {1.3667475f, -0.40301815f}, {1.8811265f, 0},
};
constexpr Ponto kW02L04P11[] = {
    {0, 0}, {1.185979f, 0}, {1.0884205f, 0.5195983f}, {1.0884205f, -0.5195983f},
    {2.1288476f, 0}, {1.037957f, 0.40434474f}, {1.037957f, -0.40434474f}, {1.4363632f, 0},
    {1.1353114f, 0.5351854f}, {1.1353114f, -0.5351854f}, {1.2045264f, 0},
};
constexpr Ponto kW02L04P12[] = {
    {0, 0}, {1.877075f, 0},
};
constexpr Ponto kW02L04P13[] = {
    {0, 0}, {10, 0},
};
// The roundings show how far the counts can drift. After kW02L04P5 the parts are only 6 degrees,
// so the feet of 20.1, 26 and 23.3 degrees add 3, 4 and 3 planks each, and 11 + 20 = 31 is the
// count of the second pass. The radii 0.54 and 0.43 go with the two lists that hold the steepest
// bumps. Both gaps, 1.47 and 1.78 wide, are level and in mode 1.
constexpr LevelStep kW02L04[] = {
    polyline(kW02L04P1),
    rounding(5, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW02L04P2),
    mode(1),
    append(kW02L04P3),
    append(kW02L04P4),
    mode(0),
    append(kW02L04P5),
    rounding(11, 0.54f, pi(1, 30)),
    rounding(31, -0.54f, pi(-1, 19)),
    append(kW02L04P6),
    mode(1),
    append(kW02L04P7),
    append(kW02L04P8),
    mode(0),
    append(kW02L04P9),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(9, -0.6f, pi(-1, 21)),
    append(kW02L04P10),
    rounding(7, 0.43f, pi(1, 21)),
    rounding(15, -0.43f, pi(-1, 21)),
    append(kW02L04P11),
    rounding(10, 0.6f, pi(1, 19)),
    rounding(22, -0.6f, pi(-1, 21)),
    append(kW02L04P12),
    append(kW02L04P13),
};

constexpr Ponto kW02L05P1[] = {
    {-0.5f, 0}, {4.1513977f, 0}, {2.337405f, 1.0626204f}, {1.4453601f, 0},
    {1.7863247f, -1.0626204f}, {1.5f, 0},
};
constexpr Ponto kW02L05P2[] = {
    {0, 0}, {1.7166097f, 0}, {1, 0},
};
constexpr Ponto kW02L05P3[] = {
    {0, 0}, {2.1318426f, 0},
};
constexpr Ponto kW02L05P4[] = {
    {1.3047582f, 0}, {3.4440455f, 0},
};
constexpr Ponto kW02L05P5[] = {
    {0, 0}, {1.5f, 0}, {1.7285544f, 0}, {1.3144617f, 0.512264f},
    {1.3144617f, -0.512264f}, {1.9067948f, 0},
};
constexpr Ponto kW02L05P6[] = {
    {0, 0}, {1.588998f, 0}, {1, 0},
};
constexpr Ponto kW02L05P7[] = {
    {0, 0}, {2.4460845f, 0},
};
constexpr Ponto kW02L05P8[] = {
    {1.3426924f, 0}, {2.4805403f, 0},
};
// Nine pairs and eight planks: the 1.5 behind the gap, a level plank, and two bumps that are steep
// for this world, 28.1 and 28.5 degrees. Both have feet of three parts of pi / 21, so twelve
// planks come in and the second count is 20.
constexpr Ponto kW02L05P9[] = {
    {0, 0}, {1.5f, 0}, {1.4794853f, 0}, {1.1238854f, 0.6006632f},
    {1.1238854f, -0.6006632f}, {1.9532166f, 0}, {0.9197124f, 0.5000666f}, {0.9197124f, -0.5000666f},
    {2.1576028f, 0},
};
constexpr Ponto kW02L05P10[] = {
    {0, 0}, {1.7799953f, 0}, {1, 0},
};
constexpr Ponto kW02L05P11[] = {
    {0, 0}, {2.68287f, 0},
};
constexpr Ponto kW02L05P12[] = {
    {1.7081447f, 0}, {3.2786279f, 0},
};
constexpr Ponto kW02L05P13[] = {
    {0, 0}, {1.5f, 0}, {0.95068425f, 0}, {1.0709593f, 0.42877856f},
    {1.0709593f, -0.42877856f}, {1.3761894f, 0},
};
// A wide dip, 1.375 deep, with sides of 2.82 and 2.98 and only 1.48 level at the bottom. It starts
// from a short plank of 0.83, which is all the level track left in front of the rim after the list
// before has ended.
constexpr Ponto kW02L05P14[] = {
    {0, 0}, {0.82649946f, 0}, {2.8219419f, -1.3746613f}, {1.4821203f, 0},
    {2.9840016f, 1.3746613f}, {1.5f, 0},
};
constexpr Ponto kW02L05P15[] = {
    {0, 0}, {1.6752313f, 0}, {1.2409295f, 0.45808378f}, {1.2409295f, -0.45808378f},
    {2.1311188f, 0},
};
constexpr Ponto kW02L05P16[] = {
    {0, 0}, {1.9442247f, 0}, {1, 0},
};
constexpr Ponto kW02L05P17[] = {
    {0, 0}, {3.1161244f, 0},
};
constexpr Ponto kW02L05P18[] = {
    {1.7139417f, 0}, {2.700489f, 0},
};
constexpr Ponto kW02L05P19[] = {
    {0, 0}, {1.5f, 0}, {1.8476866f, 0}, {3.2217572f, 1.4036818f},
    {1.4639721f, 0}, {2.5960643f, -1.4036818f}, {1.5f, 0},
};
constexpr Ponto kW02L05P20[] = {
    {0, 0}, {1.267228f, 0},
};
constexpr Ponto kW02L05P21[] = {
    {0, 0}, {10, 0},
};
// Four gaps in mode 1, 1.30, 1.34, 1.71 and 1.71 wide, separate five stretches of ground. A dip
// and a table top are told apart by the signs in their points, not by their steps: kW02L05P14 and
// kW02L05P19 are both rounded with the positive radius first. For kW02L05P19 the sides of 23.5 and
// 28.4 degrees add two and three planks, so 6 becomes 11.
constexpr LevelStep kW02L05[] = {
    polyline(kW02L05P1),
    rounding(5, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW02L05P2),
    mode(1),
    append(kW02L05P3),
    append(kW02L05P4),
    mode(0),
    append(kW02L05P5),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(9, -0.6f, pi(-1, 21)),
    append(kW02L05P6),
    mode(1),
    append(kW02L05P7),
    append(kW02L05P8),
    mode(0),
    append(kW02L05P9),
    rounding(8, 0.48f, pi(1, 21)),
    rounding(20, -0.48f, pi(-1, 21)),
    append(kW02L05P10),
    mode(1),
    append(kW02L05P11),
    append(kW02L05P12),
    mode(0),
    append(kW02L05P13),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(9, -0.6f, pi(-1, 18)),
    append(kW02L05P14),
    rounding(5, 0.89f, pi(1, 18)),
    rounding(9, -0.89f, pi(-1, 18)),
    append(kW02L05P15),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW02L05P16),
    mode(1),
    append(kW02L05P17),
    append(kW02L05P18),
    mode(0),
    append(kW02L05P19),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW02L05P20),
    append(kW02L05P21),
};

constexpr Ponto kW02L06P1[] = {
    {-0.5f, 0}, {3.2914698f, 0}, {1, 0},
};
constexpr Ponto kW02L06P2[] = {
    {0, 0}, {3.0481653f, 0},
};
constexpr Ponto kW02L06P3[] = {
    {1.5500822f, 0}, {2.707038f, 0},
};
// Three bumps that get steeper towards the last: 26.4, 25.3 and 30.4 degrees. At pi / 19 the feet
// of the first two hold two parts and those of the third hold three, so 11 planks grow by 14.
constexpr Ponto kW02L06P4[] = {
    {0, 0}, {1.5f, 0}, {0.82344395f, 0}, {0.9370372f, 0.4646718f},
    {0.9370372f, -0.4646718f}, {1.6947832f, 0}, {1.1653646f, 0.55046886f}, {1.1653646f, -0.55046886f},
    {1.9854842f, 0}, {1.0465522f, 0.6133036f}, {1.0465522f, -0.6133036f}, {1.3212034f, 0},
};
constexpr Ponto kW02L06P5[] = {
    {0, 0}, {1.0206724f, 0}, {1, 0},
};
constexpr Ponto kW02L06P6[] = {
    {0, 0}, {2.71858f, 0},
};
constexpr Ponto kW02L06P7[] = {
    {1.7827379f, 0}, {3.4137943f, 0},
};
constexpr Ponto kW02L06P8[] = {
    {0, 0}, {1.5f, 0}, {1.0236825f, 0}, {1.8384485f, 1.1259637f},
    {1.0479767f, 0}, {1.9907545f, -1.1259637f}, {1.5f, 0},
};
constexpr Ponto kW02L06P9[] = {
    {0, 0}, {1.3677824f, 0}, {3.2699964f, 1.4112366f}, {1.9554168f, 0},
    {3.3266265f, -1.4112366f}, {1.5f, 0},
};
constexpr Ponto kW02L06P10[] = {
    {0, 0}, {1.6708394f, 0}, {1, 0},
};
constexpr Ponto kW02L06P11[] = {
    {0, 0}, {2.7509737f, 0},
};
constexpr Ponto kW02L06P12[] = {
    {1.657041f, 0}, {3.1916919f, 0},
};
// A dip with a steep near side, 1.110 down over 1.69, or 33.3 degrees, and a gentler far side of
// 25.1 degrees. The list begins with the 1.5 that follows a gap, so it has six planks where a dip
// without it has five.
constexpr Ponto kW02L06P13[] = {
    {0, 0}, {1.5f, 0}, {1.0125588f, 0}, {1.6891644f, -1.1104099f},
    {1.5719631f, 0}, {2.3693879f, 1.1104099f}, {1.5f, 0},
};
constexpr Ponto kW02L06P14[] = {
    {0, 0}, {1.9439049f, 0},
};
constexpr Ponto kW02L06P15[] = {
    {0, 0}, {10, 0},
};
// Alternates three gaps with bumps, table tops and a dip. The radii follow the feature: 1 for the
// wide table top kW02L06P9, 0.9 and 0.84 for the steeper kW02L06P8 and kW02L06P13, 0.51 for the
// bumps of kW02L06P4. For kW02L06P13 the corners at the bottom hold three and two parts of pi /
// 21, which turns 6 into 11.
constexpr LevelStep kW02L06[] = {
    polyline(kW02L06P1),
    mode(1),
    append(kW02L06P2),
    append(kW02L06P3),
    mode(0),
    append(kW02L06P4),
    rounding(11, 0.51f, pi(1, 19)),
    rounding(25, -0.51f, pi(-1, 19)),
    append(kW02L06P5),
    mode(1),
    append(kW02L06P6),
    append(kW02L06P7),
    mode(0),
    append(kW02L06P8),
    rounding(6, 0.9f, pi(1, 21)),
    rounding(12, -0.9f, pi(-1, 21)),
    append(kW02L06P9),
    rounding(5, 1, pi(1, 21)),
    rounding(9, -1, pi(-1, 21)),
    append(kW02L06P10),
    mode(1),
    append(kW02L06P11),
    append(kW02L06P12),
    mode(0),
    append(kW02L06P13),
    rounding(6, 0.84f, pi(1, 21)),
    rounding(11, -0.84f, pi(-1, 21)),
    append(kW02L06P14),
    append(kW02L06P15),
};

constexpr Ponto kW02L07P1[] = {
    {-0.5f, 0}, {4.425509f, 0}, {1, 0},
};
constexpr Ponto kW02L07P2[] = {
    {0, 0}, {2.7863152f, 0},
};
constexpr Ponto kW02L07P3[] = {
    {1.2566953f, 0}, {2.211157f, 0},
};
// A dip behind the 1.5 that follows a gap, 0.896 deep, with sides of 30.1 and 27.3 degrees. It is
// the one feature of the table rounded in parts of pi / 16, or 11.25 degrees: each corner at the
// bottom then holds two parts, and the count goes from 6 to 10.
constexpr Ponto kW02L07P4[] = {
    {0, 0}, {1.5f, 0}, {1.6521149f, 0}, {1.5473185f, -0.89558417f},
    {1.4285843f, 0}, {1.7379234f, 0.89558417f}, {1.5f, 0},
};
constexpr Ponto kW02L07P5[] = {
    {0, 0}, {1.4228525f, 0}, {1.7296921f, 0.9691979f}, {1.5195566f, 0},
    {2.2093534f, -0.9691979f}, {1.5f, 0},
};
constexpr Ponto kW02L07P6[] = {
    {0, 0}, {1.6819679f, 0}, {0.928533f, 0.4345776f}, {0.928533f, -0.4345776f},
    {1.858152f, 0},
};
constexpr Ponto kW02L07P7[] = {
    {0, 0}, {1.616103f, 0}, {1.6373111f, -1.0534889f}, {1.9252061f, 0},
    {1.9542778f, 1.0534889f}, {1.5f, 0},
};
constexpr Ponto kW02L07P8[] = {
    {0, 0}, {1.1587478f, 0}, {1, 0},
};
constexpr Ponto kW02L07P9[] = {
    {0, 0}, {2.4846563f, 0},
};
constexpr Ponto kW02L07P10[] = {
    {1.2646841f, 0}, {2.6755216f, 0},
};
// Separates two gaps by 1.5 + 1.15 + 1 of level track. The two level planks after the first could
// be one as far as the shape goes, but each list is built from pieces of its own: the landing of
// 1.5, a plank of varying length and the edge of 1.
constexpr Ponto kW02L07P11[] = {
    {0, 0}, {1.5f, 0}, {1.1539893f, 0}, {1, 0},
};
constexpr Ponto kW02L07P12[] = {
    {0, 0}, {3.4730172f, 0},
};
constexpr Ponto kW02L07P13[] = {
    {1.3424994f, 0}, {2.3363397f, 0},
};
constexpr Ponto kW02L07P14[] = {
    {0, 0}, {1.5f, 0}, {1.6064284f, 0}, {1, 0},
};
constexpr Ponto kW02L07P15[] = {
    {0, 0}, {3.3521771f, 0},
};
constexpr Ponto kW02L07P16[] = {
    {1.1755182f, 0}, {2.5481105f, 0},
};
constexpr Ponto kW02L07P17[] = {
    {0, 0}, {1.5f, 0}, {0.9997754f, 0}, {2.2561443f, 1.1543944f},
    {1.6207999f, 0}, {2.0777586f, -1.1543944f}, {1.5f, 0},
};
constexpr Ponto kW02L07P18[] = {
    {0, 0}, {1.233769f, 0}, {1.326856f, 0.30902442f}, {1.326856f, -0.30902442f},
    {1.2724539f, 0},
};
constexpr Ponto kW02L07P19[] = {
    {0, 0}, {0.97250783f, 0}, {1.8043705f, 0.9270287f}, {2.1034818f, 0},
    {1.6563094f, -0.9270287f}, {1.5f, 0},
};
constexpr Ponto kW02L07P20[] = {
    {0, 0}, {1.5708656f, 0}, {1, 0},
};
constexpr Ponto kW02L07P21[] = {
    {0, 0}, {2.8099592f, 0},
};
constexpr Ponto kW02L07P22[] = {
    {1.3744187f, 0}, {3.1708848f, 0},
};
constexpr Ponto kW02L07P23[] = {
    {0, 0}, {1.5f, 0}, {0.9980374f, 0}, {1.0407035f, 0.4157354f},
    {1.0407035f, -0.4157354f}, {1.9990797f, 0}, {1.1864364f, 0.43386093f}, {1.1864364f, -0.43386093f},
    {1.5314044f, 0},
};
constexpr Ponto kW02L07P24[] = {
    {0, 0}, {1.1773813f, 0}, {1.2590625f, 0.45245814f}, {1.2590625f, -0.45245814f},
    {2.1502008f, 0},
};
constexpr Ponto kW02L07P25[] = {
    {0, 0}, {1.4493245f, 0}, {0.9219119f, 0.39053005f}, {0.9219119f, -0.39053005f},
    {1.9770238f, 0},
};
constexpr Ponto kW02L07P26[] = {
    {0, 0}, {1.6243931f, 0}, {1, 0},
};
constexpr Ponto kW02L07P27[] = {
    {0, 0}, {3.1244674f, 0},
};
constexpr Ponto kW02L07P28[] = {
    {1.2430407f, 0}, {2.2244608f, 0},
};
constexpr Ponto kW02L07P29[] = {
    {0, 0}, {1.5f, 0}, {0.97101307f, 0}, {1, 0},
};
constexpr Ponto kW02L07P30[] = {
    {0, 0}, {2.4920657f, 0},
};
constexpr Ponto kW02L07P31[] = {
    {1.3580353f, 0}, {2.4292743f, 0},
};
constexpr Ponto kW02L07P32[] = {
    {0, 0}, {1.5f, 0}, {1.1567117f, 0},
};
constexpr Ponto kW02L07P33[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW02L07[] = {
    polyline(kW02L07P1),
    mode(1),
    append(kW02L07P2),
    append(kW02L07P3),
    mode(0),
    append(kW02L07P4),
    rounding(6, 1, pi(1, 16)),
    rounding(10, -1, pi(-1, 16)),
    append(kW02L07P5),
    rounding(5, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW02L07P6),
    rounding(4, 0.54f, pi(1, 21)),
    rounding(8, -0.54f, pi(-1, 21)),
    append(kW02L07P7),
    rounding(5, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW02L07P8),
    mode(1),
    append(kW02L07P9),
    append(kW02L07P10),
    mode(0),
    append(kW02L07P11),
    mode(1),
    append(kW02L07P12),
    append(kW02L07P13),
    mode(0),
    append(kW02L07P14),
    mode(1),
    append(kW02L07P15),
    append(kW02L07P16),
    mode(0),
    append(kW02L07P17),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW02L07P18),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(6, -0.6f, pi(-1, 18)),
    append(kW02L07P19),
    rounding(5, 1, pi(1, 18)),
    rounding(9, -1, pi(-1, 18)),
    append(kW02L07P20),
    mode(1),
    append(kW02L07P21),
    append(kW02L07P22),
    mode(0),
    append(kW02L07P23),
    rounding(8, 0.6f, pi(1, 21)),
    rounding(16, -0.6f, pi(-1, 19)),
    append(kW02L07P24),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW02L07P25),
    rounding(4, 0.59f, pi(1, 21)),
    rounding(8, -0.59f, pi(-1, 21)),
    append(kW02L07P26),
    mode(1),
    append(kW02L07P27),
    append(kW02L07P28),
    mode(0),
    append(kW02L07P29),
    mode(1),
    append(kW02L07P30),
    append(kW02L07P31),
    mode(0),
    append(kW02L07P32),
    append(kW02L07P33),
};

constexpr Ponto kW02L08P1[] = {
    {-0.5f, 0}, {4.394669f, 0}, {1, 0},
};
constexpr Ponto kW02L08P2[] = {
    {0, 0}, {2.6139412f, 0},
};
constexpr Ponto kW02L08P3[] = {
    {1.4719493f, 0}, {2.9382453f, 0},
};
constexpr Ponto kW02L08P4[] = {
    {0, 0}, {1.5f, 0}, {1.0081233f, 0}, {2.688271f, -1.2478848f},
    {1.122532f, 0}, {2.4407055f, 1.2478848f}, {1.5f, 0},
};
// Two bumps of 23.8 and 27.5 degrees with a radius of 0.5. The feet hold two and three parts of pi
// / 21, so ten planks are added to seven. The level plank of 2.10 between the bumps loses a little
// at both ends to the roundings.
constexpr Ponto kW02L08P5[] = {
    {0, 0}, {0.8402091f, 0}, {1.3082079f, 0.577117f}, {1.3082079f, -0.577117f},
    {2.099536f, 0}, {0.9322011f, 0.4844178f}, {0.9322011f, -0.4844178f}, {1.9010435f, 0},
};
constexpr Ponto kW02L08P6[] = {
    {0, 0}, {0.87940055f, 0}, {1, 0},
};
constexpr Ponto kW02L08P7[] = {
    {0, 0}, {2.6515536f, 0},
};
constexpr Ponto kW02L08P8[] = {
    {1.661696f, 0}, {3.396932f, 0},
};
constexpr Ponto kW02L08P9[] = {
    {0, 0}, {1.5f, 0}, {0.8494841f, 0}, {1, 0},
};
constexpr Ponto kW02L08P10[] = {
    {0, 0}, {2.382472f, 0},
};
constexpr Ponto kW02L08P11[] = {
    {1.5275828f, 0}, {3.3467772f, 0},
};
// The largest table top of world 2: 1.748 high, with sides of 3.40 and 3.74 and 1.43 level on top.
// In spite of its height it climbs at 27.2 degrees and falls at 25 degrees, so it rounds like a
// smaller one, with two parts of pi / 18 at each foot.
constexpr Ponto kW02L08P12[] = {
    {0, 0}, {1.5f, 0}, {1.5365231f, 0}, {3.4012907f, 1.7478501f},
    {1.4314526f, 0}, {3.742986f, -1.7478501f}, {1.5f, 0},
};
constexpr Ponto kW02L08P13[] = {
    {0, 0}, {1.4822791f, 0}, {1, 0},
};
constexpr Ponto kW02L08P14[] = {
    {0, 0}, {3.413849f, 0},
};
constexpr Ponto kW02L08P15[] = {
    {1.5666993f, 0}, {3.0474467f, 0},
};
constexpr Ponto kW02L08P16[] = {
    {0, 0}, {1.5f, 0}, {1.3705063f, 0}, {1, 0},
};
constexpr Ponto kW02L08P17[] = {
    {0, 0}, {2.9402373f, 0},
};
constexpr Ponto kW02L08P18[] = {
    {1.4959593f, 0}, {3.355753f, 0},
};
constexpr Ponto kW02L08P19[] = {
    {0, 0}, {1.5f, 0}, {1.0877099f, 0}, {2.453536f, 1.4875027f},
    {2.4457505f, 0}, {2.8175464f, -1.4875027f}, {1.5f, 0},
};
constexpr Ponto kW02L08P20[] = {
    {0, 0}, {1.7469786f, 0}, {1, 0},
};
constexpr Ponto kW02L08P21[] = {
    {0, 0}, {2.0310225f, 0},
};
constexpr Ponto kW02L08P22[] = {
    {1.4891682f, 0}, {3.2247446f, 0},
};
constexpr Ponto kW02L08P23[] = {
    {0, 0}, {1.5f, 0}, {1.8714887f, 0}, {3.0725133f, -1.4028937f},
    {1.3110458f, 0}, {2.613354f, 1.4028937f}, {1.5f, 0},
};
constexpr Ponto kW02L08P24[] = {
    {0, 0}, {0.84622f, 0},
};
constexpr Ponto kW02L08P25[] = {
    {0, 0}, {10, 0},
};
// Six gaps in mode 1 between 1.47 and 1.66 wide, more even than in the level before. Two dips,
// kW02L08P4 and kW02L08P23, and two table tops, kW02L08P12 and kW02L08P19, are rounded with a
// radius of 1 or close to it. For kW02L08P23 the sides of 24.5 and 28.2 degrees add two and three
// planks, so the second count is 11, while the even sides of kW02L08P4 lead to 10.
constexpr LevelStep kW02L08[] = {
    polyline(kW02L08P1),
    mode(1),
    append(kW02L08P2),
    append(kW02L08P3),
    mode(0),
    append(kW02L08P4),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW02L08P5),
    rounding(7, 0.5f, pi(1, 21)),
    rounding(17, -0.5f, pi(-1, 21)),
    append(kW02L08P6),
    mode(1),
    append(kW02L08P7),
    append(kW02L08P8),
    mode(0),
    append(kW02L08P9),
    mode(1),
    append(kW02L08P10),
    append(kW02L08P11),
    mode(0),
    append(kW02L08P12),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW02L08P13),
    mode(1),
    append(kW02L08P14),
    append(kW02L08P15),
    mode(0),
    append(kW02L08P16),
    mode(1),
    append(kW02L08P17),
    append(kW02L08P18),
    mode(0),
    append(kW02L08P19),
    rounding(6, 0.97f, pi(1, 21)),
    rounding(12, -0.97f, pi(-1, 21)),
    append(kW02L08P20),
    mode(1),
    append(kW02L08P21),
    append(kW02L08P22),
    mode(0),
    append(kW02L08P23),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW02L08P24),
    append(kW02L08P25),
};

// World 3 starts its tracks at x = 2 and not at -0.5 as worlds 1 and 2 do. The list is a start and
// one level plank, and the curves that follow begin at its far end, so it needs no more than this.
constexpr Ponto kW03L01P1[] = {
    {2, 0}, {4.147713f, 0},
};
constexpr Ponto kW03L01P2[] = {
    {0, 0}, {1.5f, 0}, {1.3085228f, 0}, {1.2332346f, 0.3675272f},
    {1.2332346f, -0.3675272f}, {1.912838f, 0}, {1.1237788f, 0.39914718f}, {1.1237788f, -0.39914718f},
    {1.3376502f, 0},
};
constexpr Ponto kW03L01P3[] = {
    {0, 0}, {1.71716f, 0},
};
// A jump: level track, a ramp 0.542 up over 1.5, and a lip of 0.3 level. The track ends in the air
// at the lip, and the next list starts past a gap. The corner between ramp and lip bends down, so
// the rounding with a positive radius that follows leaves it sharp and softens only the foot of
// the ramp.
constexpr Ponto kW03L01P4[] = {
    {0, 0}, {1.5f, 0}, {1.5102332f, 0}, {1, 0},
    {1.5f, 0.54169685f}, {0.3f, 0},
};
// The landing of the jump. The first pair is the gap, 2.01 across and 0.169 down from the lip;
// then the ground slopes down by 0.5 over 2 and runs level for 2.5. Ramp and landing together
// change the height by 0.542 - 0.169 - 0.5 = -0.127, so each jump of this kind leaves the track a
// little lower.
constexpr Ponto kW03L01P5[] = {
    {2.00838f, -0.16874956f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L01P6[] = {
    {0, 0}, {1.5228168f, 0},
};
constexpr Ponto kW03L01P7[] = {
    {0, 0}, {1.5f, 0}, {1.4880803f, 0}, {1, 0},
    {1.5f, 0.6207063f}, {0.3f, 0},
};
constexpr Ponto kW03L01P8[] = {
    {2.3554268f, -0.209016f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L01P9[] = {
    {0, 0}, {1.6237465f, 0},
};
constexpr Ponto kW03L01P10[] = {
    {0, 0}, {1.5f, 0}, {1.5436132f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L01P11[] = {
    {1.713844f, 0}, {3, 0}, {1.5020733f, 0},
};
constexpr Ponto kW03L01P12[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW03L01[] = {
    polyline(kW03L01P1),
    arc(10, {0, 0}, {1, 0}, -2.3286831f, pi(-0.20484896096302127)),
    ellipse({0, 0}, {0.8335227f, -0.5524852f}, 5.8217077f, pi(0.3726408512513418), 1.131629f),
    arc(10, {0, 0}, {0.82844496f, 0.5600705f}, -2.3286831f, pi(-0.1892259622678276)),
    append(kW03L01P2),
    rounding(8, 0.6f, pi(1, 21)),
    rounding(14, -0.6f, pi(-1, 21)),
    append(kW03L01P3),
    arc(10, {0, 0}, {1, 0}, 2.4495027f, pi(0.20117696050506237)),
    ellipse({0, 0}, {0.84178686f, 0.53981006f}, -6.123757f, pi(-0.3630078705487938), 1.1418134f),
    arc(10, {0, 0}, {0.8343243f, -0.55127394f}, 2.4495027f, pi(0.185858086993343)),
    append(kW03L01P4),
    rounding(5, 0.42f, pi(1, 21)),
    append(kW03L01P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L01P6),
    arc(10, {0, 0}, {1, 0}, 2.654434f, pi(0.2147492108235369)),
    ellipse({0, 0}, {0.82436836f, 0.5660537f}, -6.636085f, pi(-0.383061030116383), 1.1648681f),
    arc(10, {0, 0}, {0.81156224f, -0.58426595f}, 2.654434f, pi(0.19861750465064046)),
    append(kW03L01P7),
    rounding(5, 0.37f, pi(1, 21)),
    append(kW03L01P8),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L01P9),
    arc(10, {0, 0}, {1, 0}, 2.915838f, pi(0.20137387265582074)),
    ellipse({0, 0}, {0.85829306f, 0.5131598f}, -7.289595f, pi(-0.34305037345438366), 1.226254f),
    arc(10, {0, 0}, {0.83339685f, -0.552675f}, 2.915838f, pi(0.18639291608469205)),
    append(kW03L01P10),
    append(kW03L01P11),
    append(kW03L01P12),
};

// A start, a level stretch and a jump in one polyline. It has five pairs and thus four planks, so
// its ramp is rounded with the count 4, where the jump lists that begin with the 1.5 behind
// another feature need 5. The ramp rises 0.589 over 1.5.
constexpr Ponto kW03L02P1[] = {
    {2, 0}, {4.035122f, 0}, {1, 0}, {1.5f, 0.58879167f},
    {0.3f, 0},
};
constexpr Ponto kW03L02P2[] = {
    {2.2762573f, -0.28773785f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L02P3[] = {
    {0, 0}, {1.7909461f, 0},
};
constexpr Ponto kW03L02P4[] = {
    {0, 0}, {1.5f, 0}, {1.3709003f, 0}, {1.2010392f, 0.4436692f},
    {1.2010392f, -0.4436692f}, {1.4101477f, 0}, {1.3292358f, 0.38300097f}, {1.3292358f, -0.38300097f},
    {1.5512133f, 0},
};
constexpr Ponto kW03L02P5[] = {
    {0, 0}, {1.4824158f, 0}, {1, 0}, {1.5f, 0.60113263f},
    {0.3f, 0},
};
// The deepest landing of this level: 0.526 below the lip, and another 0.5 down the slope. As the
// ramp before it rises by 0.601 only, the track goes on 0.424 lower than it was in front of the
// jump.
constexpr Ponto kW03L02P6[] = {
    {2.13541f, -0.5255142f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L02P7[] = {
    {0, 0}, {0.81678087f, 0},
};
constexpr Ponto kW03L02P8[] = {
    {0, 0}, {1.5f, 0}, {1.6050645f, 0}, {1.5f, 0},
};
// Combines a gap and a jump. The first pair leaves 1.69 open at the same height, the 3 behind it
// is for landing, and after 1.09 + 1 level the ramp of 0.557 over 1.5 begins. Unlike the landing
// of a jump, the plank behind such a gap does not slope.
constexpr Ponto kW03L02P9[] = {
    {1.6888438f, 0}, {3, 0}, {1.0866029f, 0}, {1, 0},
    {1.5f, 0.5574872f}, {0.3f, 0},
};
constexpr Ponto kW03L02P10[] = {
    {2.1563468f, -0.35482913f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L02P11[] = {
    {0, 0}, {0.8873551f, 0}, {1, 0}, {1.5f, 0.65549505f},
    {0.3f, 0},
};
constexpr Ponto kW03L02P12[] = {
    {2.3459215f, -0.4162307f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L02P13[] = {
    {0, 0}, {0.87857795f, 0},
};
constexpr Ponto kW03L02P14[] = {
    {0, 0}, {10, 0},
};
// Four jumps with two hills between them. The radius at the foot of a ramp goes down as the ramp
// gets higher: 0.41 for 0.557, 0.39 for 0.589, 0.38 for 0.601 and 0.35 for 0.655. All four
// landings get the same two steps, with count 2 and then 3, because the slope of 0.5 over 2 is 14
// degrees and adds one plank of pi / 21 at its foot.
constexpr LevelStep kW03L02[] = {
    polyline(kW03L02P1),
    rounding(4, 0.39f, pi(1, 21)),
    append(kW03L02P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L02P3),
    arc(10, {0, 0}, {1, 0}, 2.7762716f, pi(0.17167402466886666)),
    ellipse({0, 0}, {0.8718003f, 0.4898614f}, -6.940679f, pi(-0.32590525645323437), 1.065177f),
    arc(10, {0, 0}, {0.8790283f, -0.4767696f}, 2.7762716f, pi(0.1581923913566493)),
    append(kW03L02P4),
    rounding(8, 0.6f, pi(1, 21)),
    rounding(14, -0.6f, pi(-1, 21)),
    append(kW03L02P5),
    rounding(4, 0.38f, pi(1, 21)),
    append(kW03L02P6),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L02P7),
    arc(10, {0, 0}, {1, 0}, 3.0563333f, pi(0.17311551085576715)),
    ellipse({0, 0}, {0.8727362f, 0.48819208f}, -7.6408334f, pi(-0.3246869070930338), 1.0809923f),
    arc(10, {0, 0}, {0.8769403f, -0.48059925f}, 3.0563333f, pi(0.15958082420649203)),
    append(kW03L02P8),
    append(kW03L02P9),
    rounding(5, 0.41f, pi(1, 21)),
    append(kW03L02P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L02P11),
    rounding(4, 0.35f, pi(1, 21)),
    append(kW03L02P12),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L02P13),
    append(kW03L02P14),
};

constexpr Ponto kW03L03P1[] = {
    {2, 0}, {3.627988f, 0},
};
constexpr Ponto kW03L03P2[] = {
    {0, 0}, {1.5f, 0}, {1.8684912f, 0},
};
constexpr Ponto kW03L03P3[] = {
    {0, 0}, {1.5f, 0}, {1.0421786f, 0}, {1, 0},
    {1.5f, 0.53712136f}, {0.3f, 0},
};
constexpr Ponto kW03L03P4[] = {
    {2.6176414f, -0.37571657f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L03P5[] = {
    {0, 0}, {1.3025173f, 0},
};
constexpr Ponto kW03L03P6[] = {
    {0, 0}, {1.5f, 0}, {0.879948f, 0},
};
constexpr Ponto kW03L03P7[] = {
    {0, 0}, {1.5f, 0}, {1.5818392f, 0},
};
constexpr Ponto kW03L03P8[] = {
    {0, 0}, {1.5f, 0}, {1.787584f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L03P9[] = {
    {1.686985f, 0}, {3, 0}, {1.9909817f, 0}, {1.1036017f, 0.4434978f},
    {1.1036017f, -0.4434978f}, {2.1442695f, 0}, {1.3230554f, 0.56169426f}, {1.3230554f, -0.56169426f},
    {1.3669016f, 0},
};
constexpr Ponto kW03L03P10[] = {
    {0, 0}, {1.7117183f, 0}, {1, 0}, {1.5f, 0.7016239f},
    {0.3f, 0},
};
constexpr Ponto kW03L03P11[] = {
    {2.1550596f, -0.6092316f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L03P12[] = {
    {0, 0}, {0.9434291f, 0},
};
constexpr Ponto kW03L03P13[] = {
    {0, 0}, {10, 0},
};
// Five hills, each an arc, an ellipse and an arc. They begin at {0, 0} with the direction {1, 0},
// which needs the plank before them to be level and unbroken; the lists kW03L03P2, kW03L03P6 and
// kW03L03P7 supply that ground between two hills. The steepest is the second: its last arc starts
// at 0.2355 half turns, or 42.4 degrees down, and turns back by the same angle to end level.
constexpr LevelStep kW03L03[] = {
    polyline(kW03L03P1),
    arc(10, {0, 0}, {1, 0}, 2.4911895f, pi(0.23568173736672468)),
    ellipse({0, 0}, {0.8158326f, 0.5782881f}, -6.227974f, pi(-0.39255805761881896), 1.2892377f),
    arc(10, {0, 0}, {0.77271605f, -0.63475186f}, 2.4911895f, pi(0.21889767212652458)),
    append(kW03L03P2),
    arc(10, {0, 0}, {1, 0}, 2.3560984f, pi(0.25335317703801236)),
    ellipse({0, 0}, {0.7810529f, 0.62446487f}, -5.8902464f, pi(-0.42936576899464274), 1.2773889f),
    arc(10, {0, 0}, {0.73854357f, -0.6742057f}, 2.3560984f, pi(0.2355139022575758)),
    append(kW03L03P3),
    rounding(5, 0.43f, pi(1, 21)),
    append(kW03L03P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L03P5),
    arc(10, {0, 0}, {1, 0}, 2.9353554f, pi(0.19820668370571765)),
    ellipse({0, 0}, {0.84806186f, 0.5298973f}, -7.3383884f, pi(-0.35553904619542487), 1.1490581f),
    arc(10, {0, 0}, {0.8390251f, -0.5440928f}, 2.9353554f, pi(0.18312604369975327)),
    append(kW03L03P6),
    arc(10, {0, 0}, {1, 0}, 3.0011947f, pi(0.23383285223776412)),
    ellipse({0, 0}, {0.792355f, 0.61006033f}, -7.502987f, pi(-0.41770960562150955), 1.1731534f),
    arc(10, {0, 0}, {0.777485f, -0.6289015f}, 3.0011947f, pi(0.21649511179003333)),
    append(kW03L03P7),
    arc(10, {0, 0}, {1, 0}, 2.927403f, pi(0.1827823338832753)),
    ellipse({0, 0}, {0.8644768f, 0.5026727f}, -7.3185077f, pi(-0.33529980365612194), 1.1125981f),
    arc(10, {0, 0}, {0.8628947f, -0.5053838f}, 2.927403f, pi(0.16864906171584956)),
    append(kW03L03P8),
    append(kW03L03P9),
    rounding(8, 0.6f, pi(1, 21)),
    rounding(16, -0.6f, pi(-1, 18)),
    append(kW03L03P10),
    rounding(4, 0.33f, pi(1, 21)),
    append(kW03L03P11),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L03P12),
    append(kW03L03P13),
};

constexpr Ponto kW03L04P1[] = {
    {2, 0}, {4.1134796f, 0},
};
constexpr Ponto kW03L04P2[] = {
    {0, 0}, {1.5f, 0}, {0.9677646f, 0},
};
constexpr Ponto kW03L04P3[] = {
    {0, 0}, {1.5f, 0}, {0.9559039f, 0}, {1, 0},
    {1.5f, 0.5489125f}, {0.3f, 0},
};
// A landing almost 3 away from the lip, wider than the gaps of about 2 to 2.6 in the levels
// before, and 0.49 lower. The slope and the run behind it are the same 2 and 2.5 as for the other
// jumps.
constexpr Ponto kW03L04P4[] = {
    {2.992389f, -0.49021444f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L04P5[] = {
    {0, 0}, {1.7960052f, 0},
};
constexpr Ponto kW03L04P6[] = {
    {0, 0}, {1.5f, 0}, {1.1131897f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L04P7[] = {
    {1.5801634f, 0}, {3, 0}, {0.97309023f, 0}, {1, 0},
    {1.5f, 0.72367275f}, {0.3f, 0},
};
constexpr Ponto kW03L04P8[] = {
    {2.9941156f, -0.3679961f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L04P9[] = {
    {0, 0}, {1.1709547f, 0},
};
constexpr Ponto kW03L04P10[] = {
    {0, 0}, {10, 0},
};
// Three hills of similar size, with arcs of radius 3.17, 3.07 and 3.16, and two jumps. Each
// ellipse takes its radius from the arcs beside it, so a new radius R for a hill has to go into
// both arcs as R and into the ellipse as -2.5 R. The ramp of kW03L04P7 rises 0.724 over 1.5, or
// 25.8 degrees; its foot is rounded at pi / 18, the others in this level at pi / 21.
constexpr LevelStep kW03L04[] = {
    polyline(kW03L04P1),
    arc(10, {0, 0}, {1, 0}, 3.1657944f, pi(0.26006743290718687)),
    ellipse({0, 0}, {0.7634082f, 0.6459164f}, -7.914486f, pi(-0.44704908542751115), 1.2591294f),
    arc(10, {0, 0}, {0.72523046f, -0.6885062f}, 3.1657944f, pi(0.2417331999444753)),
    append(kW03L04P2),
    arc(10, {0, 0}, {1, 0}, 3.072438f, pi(0.20014654968110235)),
    ellipse({0, 0}, {0.83543646f, 0.549587f}, -7.681095f, pi(-0.37042982369520305), 1.1054993f),
    arc(10, {0, 0}, {0.83627564f, -0.54830927f}, 3.072438f, pi(0.18472832949318752)),
    append(kW03L04P3),
    rounding(5, 0.42f, pi(1, 21)),
    append(kW03L04P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L04P5),
    arc(10, {0, 0}, {1, 0}, 3.1646676f, pi(0.21578740672394509)),
    ellipse({0, 0}, {0.826605f, 0.56278247f}, -7.9116693f, pi(-0.38053825230408367), 1.182694f),
    arc(10, {0, 0}, {0.80961084f, -0.58696705f}, 3.1646676f, pi(0.19967819529879052)),
    append(kW03L04P6),
    append(kW03L04P7),
    rounding(5, 0.32f, pi(1, 18)),
    append(kW03L04P8),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L04P9),
    append(kW03L04P10),
};

// Opens with two bumps before any other feature. They rise at 26.9 and 29.7 degrees. At pi / 24 a
// foot of either holds three parts, the second just barely with 3.96 of them, so small changes to
// its points would alter the number of planks the rounding adds.
constexpr Ponto kW03L05P1[] = {
    {2, 0}, {4.370086f, 0}, {0.991317f, 0.5018853f}, {0.991317f, -0.5018853f},
    {1.5114808f, 0}, {1.1333286f, 0.64729035f}, {1.1333286f, -0.64729035f}, {2.0244474f, 0},
};
constexpr Ponto kW03L05P2[] = {
    {0, 0}, {1.3439357f, 0}, {1, 0}, {1.5f, 0.5796023f},
    {0.3f, 0},
};
constexpr Ponto kW03L05P3[] = {
    {3.202213f, -0.39538985f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L05P4[] = {
    {0, 0}, {1.2806044f, 0},
};
// Three bumps behind the 1.5 that follows a hill, twelve pairs in all. The first is the steepest
// at 28.7 degrees, because it has the same height as the second, about 0.517, over a shorter plank
// of 0.943 instead of 1.231.
constexpr Ponto kW03L05P5[] = {
    {0, 0}, {1.5f, 0}, {1.8302206f, 0}, {0.94337755f, 0.5172794f},
    {0.94337755f, -0.5172794f}, {2.1711159f, 0}, {1.2309846f, 0.51673365f}, {1.2309846f, -0.51673365f},
    {2.167953f, 0}, {1.1534474f, 0.52558744f}, {1.1534474f, -0.52558744f}, {1.8118142f, 0},
};
constexpr Ponto kW03L05P6[] = {
    {0, 0}, {1.9702153f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L05P7[] = {
    {1.61312f, 0}, {3, 0}, {1.442676f, 0},
};
constexpr Ponto kW03L05P8[] = {
    {0, 0}, {1.5f, 0}, {1.8546607f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L05P9[] = {
    {1.67381f, 0}, {3, 0}, {1.9588273f, 0},
};
constexpr Ponto kW03L05P10[] = {
    {0, 0}, {1.5f, 0}, {1.6382f, 0},
};
constexpr Ponto kW03L05P11[] = {
    {0, 0}, {1.5f, 0}, {1.7823197f, 0},
};
constexpr Ponto kW03L05P12[] = {
    {0, 0}, {10, 0},
};
// Four hills close to one another, two of them right after a gap: kW03L05P7 and kW03L05P9 each
// open a gap, give 3 to land on and a shorter plank, and then the arc begins. The two groups of
// bumps are rounded with radii of 0.54 and 0.49. For kW03L05P5 the feet hold 3, 2 and 2 parts of
// pi / 21, so 11 + 14 = 25.
constexpr LevelStep kW03L05[] = {
    polyline(kW03L05P1),
    rounding(7, 0.54f, pi(1, 24)),
    rounding(19, -0.54f, pi(-1, 21)),
    append(kW03L05P2),
    rounding(4, 0.4f, pi(1, 21)),
    append(kW03L05P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L05P4),
    arc(10, {0, 0}, {1, 0}, 2.6292212f, pi(0.24095584371811707)),
    ellipse({0, 0}, {0.7834408f, 0.6214664f}, -6.573053f, pi(-0.4269255308779684), 1.1909567f),
    arc(10, {0, 0}, {0.7639005f, -0.645334f}, 2.6292212f, pi(0.2232817901249812)),
    append(kW03L05P5),
    rounding(11, 0.49f, pi(1, 21)),
    rounding(25, -0.49f, pi(-1, 21)),
    append(kW03L05P6),
    append(kW03L05P7),
    arc(10, {0, 0}, {1, 0}, 2.9730794f, pi(0.22080157186395108)),
    ellipse({0, 0}, {0.8461877f, 0.53288496f}, -7.4326987f, pi(-0.35778430614646856), 1.3204052f),
    arc(10, {0, 0}, {0.79967636f, -0.60043126f}, 2.9730794f, pi(0.20500438682146138)),
    append(kW03L05P8),
    append(kW03L05P9),
    arc(10, {0, 0}, {1, 0}, 2.6379926f, pi(0.22026285259321596)),
    ellipse({0, 0}, {0.83398694f, 0.5517842f}, -6.594981f, pi(-0.37210558752383593), 1.252473f),
    arc(10, {0, 0}, {0.801179f, -0.5984248f}, 2.6379926f, pi(0.20420646382923496)),
    append(kW03L05P10),
    arc(10, {0, 0}, {1, 0}, 2.8710256f, pi(0.22281697383778884)),
    ellipse({0, 0}, {0.8380212f, 0.54563767f}, -7.1775637f, pi(-0.36742499428500025), 1.2936347f),
    arc(10, {0, 0}, {0.79629153f, -0.604913f}, 2.8710256f, pi(0.20679213007347708)),
    append(kW03L05P11),
    append(kW03L05P12),
};

constexpr Ponto kW03L06P1[] = {
    {2, 0}, {3.2823489f, 0}, {1, 0}, {1.5f, 0.6945795f},
    {0.3f, 0},
};
constexpr Ponto kW03L06P2[] = {
    {2.3054368f, -0.35579604f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L06P3[] = {
    {0, 0}, {1.8098816f, 0},
};
// The highest ramp of this level, 0.778 over 1.5, or 27.4 degrees. The steeper the ramp, the
// higher a rider leaves the lip for the same speed, and the landing list after it lies further
// down as well, 0.652 below the lip.
constexpr Ponto kW03L06P4[] = {
    {0, 0}, {1.5f, 0}, {1.4918557f, 0}, {1, 0},
    {1.5f, 0.7781597f}, {0.3f, 0},
};
constexpr Ponto kW03L06P5[] = {
    {2.7794347f, -0.65235156f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L06P6[] = {
    {0, 0}, {0.9707008f, 0},
};
constexpr Ponto kW03L06P7[] = {
    {0, 0}, {1.5f, 0}, {1.4109762f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L06P8[] = {
    {1.573857f, 0}, {3, 0}, {1.8253852f, 0}, {1.5f, 0},
};
// The second of two gaps in a row. kW03L06P8 lies between them with 3 to land on and 1.83 + 1.5 to
// go on to the next edge. This list then ends in a ramp, so its five planks are counted by the
// rounding at the foot of the ramp.
constexpr Ponto kW03L06P9[] = {
    {1.6982608f, 0}, {3, 0}, {0.95266867f, 0}, {1, 0},
    {1.5f, 0.627982f}, {0.3f, 0},
};
constexpr Ponto kW03L06P10[] = {
    {3.037026f, -0.4684211f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L06P11[] = {
    {0, 0}, {1.2304065f, 0},
};
constexpr Ponto kW03L06P12[] = {
    {0, 0}, {1.5f, 0}, {1.1995757f, 0},
};
constexpr Ponto kW03L06P13[] = {
    {0, 0}, {1.5f, 0}, {1.8815203f, 0},
};
constexpr Ponto kW03L06P14[] = {
    {0, 0}, {10, 0},
};
// Three hills and one dip. The dip, after kW03L06P11, has the same build with every sign turned:
// arcs of -2.698 with negative angles and an ellipse of +6.745 with a positive one. Its directions
// are mirrored too, {0.813, -0.582} going down first and {0.772, 0.635} coming up. To turn a hill
// into a dip, the signs of the radii, the angles and the second components of the directions must
// all change together.
constexpr LevelStep kW03L06[] = {
    polyline(kW03L06P1),
    rounding(4, 0.34f, pi(1, 21)),
    append(kW03L06P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L06P3),
    arc(10, {0, 0}, {1, 0}, 3.2078426f, pi(0.21279112461093513)),
    ellipse({0, 0}, {0.8422401f, 0.53910255f}, -8.019607f, pi(-0.3624729771085694), 1.2339368f),
    arc(10, {0, 0}, {0.8143129f, -0.58042616f}, 3.2078426f, pi(0.1971140121680508)),
    append(kW03L06P4),
    rounding(5, 0.3f, pi(1, 18)),
    append(kW03L06P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L06P6),
    arc(10, {0, 0}, {1, 0}, 2.531187f, pi(0.25723627435074736)),
    ellipse({0, 0}, {0.7781172f, 0.6281192f}, -6.3279676f, pi(-0.4323499389766094), 1.2964499f),
    arc(10, {0, 0}, {0.7304549f, -0.6829609f}, 2.531187f, pi(0.2393080761341758)),
    append(kW03L06P7),
    append(kW03L06P8),
    append(kW03L06P9),
    rounding(5, 0.37f, pi(1, 21)),
    append(kW03L06P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L06P11),
    arc(10, {0, 0}, {1, 0}, -2.6979809f, pi(-0.23593454560544283)),
    ellipse({0, 0}, {0.8130896f, -0.5821386f}, 6.7449527f, pi(0.3955677686392849), 1.2784414f),
    arc(10, {0, 0}, {0.77235204f, 0.6351947f}, -2.6979809f, pi(-0.2190801627592084)),
    append(kW03L06P12),
    arc(10, {0, 0}, {1, 0}, 3.3234901f, pi(0.24389391325565796)),
    ellipse({0, 0}, {0.8206697f, 0.57140285f}, -8.308725f, pi(-0.38720120799957725), 1.3821651f),
    arc(10, {0, 0}, {0.7560525f, -0.654511f}, 3.3234901f, pi(0.2271254547118223)),
    append(kW03L06P13),
    append(kW03L06P14),
};

constexpr Ponto kW03L07P1[] = {
    {2, 0}, {3.881675f, 0},
};
constexpr Ponto kW03L07P2[] = {
    {0, 0}, {1.5f, 0}, {1.5622083f, 0}, {1.3825277f, 0.5283419f},
    {1.3825277f, -0.5283419f}, {1.2358133f, 0},
};
constexpr Ponto kW03L07P3[] = {
    {0, 0}, {1.8961121f, 0},
};
constexpr Ponto kW03L07P4[] = {
    {0, 0}, {1.5f, 0}, {1.8456398f, 0}, {1.5f, 0},
};
// A gap of 1.69 and then three bumps, twelve pairs and eleven planks. The bumps rise at 25.1, 23
// and 24.4 degrees, close enough to one another that each foot adds two planks of pi / 21, which
// brings the count to 23.
constexpr Ponto kW03L07P5[] = {
    {1.6877997f, 0}, {3, 0}, {1.1847901f, 0}, {1.03615f, 0.48479086f},
    {1.03615f, -0.48479086f}, {1.5318f, 0}, {1.2107781f, 0.5136782f}, {1.2107781f, -0.5136782f},
    {2.0237749f, 0}, {1.2651558f, 0.5730744f}, {1.2651558f, -0.5730744f}, {1.3594173f, 0},
};
constexpr Ponto kW03L07P6[] = {
    {0, 0}, {1.7374818f, 0},
};
constexpr Ponto kW03L07P7[] = {
    {0, 0}, {1.5f, 0}, {1.5862565f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L07P8[] = {
    {1.5861045f, 0}, {3, 0}, {1.2251267f, 0},
};
// The steepest ramp of world 3: 0.889 over 1.5, or 30.6 degrees. The radius at its foot is 0.27,
// the smallest in this world. The plank in front is short, 0.84, but the {1, 0} after it keeps
// level ground right up to the foot.
constexpr Ponto kW03L07P9[] = {
    {0, 0}, {1.5f, 0}, {0.83880275f, 0}, {1, 0},
    {1.5f, 0.8887006f}, {0.3f, 0},
};
constexpr Ponto kW03L07P10[] = {
    {2.967444f, -0.7425382f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW03L07P11[] = {
    {0, 0}, {1.384667f, 0},
};
constexpr Ponto kW03L07P12[] = {
    {0, 0}, {10, 0},
};
// Four hills, the last arc of the first one starting at 44.6 degrees down. After kW03L07P2 and
// kW03L07P5 come bumps, which are rounded with 0.6 and so are independent of the radius of the
// hills. An ellipse has no number of parts among its arguments, while each of the arcs beside it
// gives 10.
constexpr LevelStep kW03L07[] = {
    polyline(kW03L07P1),
    arc(10, {0, 0}, {1, 0}, 2.961899f, pi(0.2656954842766933)),
    ellipse({0, 0}, {0.77815115f, 0.62807703f}, -7.404748f, pi(-0.43231547440549745), 1.3675705f),
    arc(10, {0, 0}, {0.712014f, -0.70216525f}, 2.961899f, pi(0.24778323343904393)),
    append(kW03L07P2),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(9, -0.6f, pi(-1, 21)),
    append(kW03L07P3),
    arc(10, {0, 0}, {1, 0}, 3.2468157f, pi(0.23404111204191333)),
    ellipse({0, 0}, {0.7986317f, 0.60182005f}, -8.11704f, pi(-0.4111151253017972), 1.2002145f),
    arc(10, {0, 0}, {0.77676564f, -0.62978977f}, 3.2468157f, pi(0.21685896020818526)),
    append(kW03L07P4),
    append(kW03L07P5),
    rounding(11, 0.6f, pi(1, 21)),
    rounding(23, -0.6f, pi(-1, 21)),
    append(kW03L07P6),
    arc(10, {0, 0}, {1, 0}, 3.4038544f, pi(0.23974572517485848)),
    ellipse({0, 0}, {0.7932313f, 0.60892045f}, -8.509636f, pi(-0.41679427231433286), 1.2213455f),
    arc(10, {0, 0}, {0.7658032f, -0.6430749f}, 3.4038544f, pi(0.22234163875214027)),
    append(kW03L07P7),
    append(kW03L07P8),
    arc(10, {0, 0}, {1, 0}, 3.0811048f, pi(0.2623870921342814)),
    ellipse({0, 0}, {0.76881284f, 0.63947386f}, -7.7027617f, pi(-0.4416955219677408), 1.2996707f),
    arc(10, {0, 0}, {0.7198574f, -0.69412196f}, 3.0811048f, pi(0.24420716584620406)),
    append(kW03L07P9),
    rounding(5, 0.27f, pi(1, 21)),
    append(kW03L07P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW03L07P11),
    append(kW03L07P12),
};

constexpr Ponto kW03L08P1[] = {
    {2, 0}, {3.1001766f, 0},
};
constexpr Ponto kW03L08P2[] = {
    {0, 0}, {1.5f, 0}, {0.8197586f, 0}, {1.5f, 0},
};
// One plank field between two gaps: 1.75 open, then 3 + 0.92 + 1.5 level, and the next list opens
// another 1.59. The 3 is for landing and the 1.5 at the end for leaving again; the plank between
// them is the part whose length varies.
constexpr Ponto kW03L08P3[] = {
    {1.7480553f, 0}, {3, 0}, {0.91870457f, 0}, {1.5f, 0},
};
constexpr Ponto kW03L08P4[] = {
    {1.5893053f, 0}, {3, 0}, {1.2852803f, 0}, {0.992808f, 0.50951564f},
    {0.992808f, -0.50951564f}, {2.0780623f, 0}, {1.3496237f, 0.6170589f}, {1.3496237f, -0.6170589f},
    {1.669686f, 0},
};
constexpr Ponto kW03L08P5[] = {
    {0, 0}, {0.8674364f, 0},
};
constexpr Ponto kW03L08P6[] = {
    {0, 0}, {1.5f, 0}, {1.5079143f, 0},
};
constexpr Ponto kW03L08P7[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW03L08[] = {
    polyline(kW03L08P1),
    arc(10, {0, 0}, {1, 0}, 3.4913306f, pi(0.2564408427660586)),
    ellipse({0, 0}, {0.78673524f, 0.6172906f}, -8.728327f, pi(-0.423539434244241), 1.3271475f),
    arc(10, {0, 0}, {0.73166394f, -0.68166554f}, 3.4913306f, pi(0.23874406212337415)),
    append(kW03L08P2),
    append(kW03L08P3),
    append(kW03L08P4),
    rounding(8, 0.54f, pi(1, 18)),
    rounding(16, -0.54f, pi(-1, 21)),
    append(kW03L08P5),
    arc(10, {0, 0}, {1, 0}, 3.3300655f, pi(0.2935861404614999)),
    ellipse({0, 0}, {0.7252693f, 0.68846524f}, -8.325164f, pi(-0.4834304724469115), 1.3901712f),
    arc(10, {0, 0}, {0.6504746f, -0.759528f}, 3.3300655f, pi(0.274570029390103)),
    append(kW03L08P6),
    append(kW03L08P7),
};

constexpr Ponto kW04L01P1[] = {
    {-0.5f, 0}, {3.139705f, 0},
};
constexpr Ponto kW04L01P2[] = {
    {0, 0}, {1.5f, 0}, {1.9689908f, 0},
};
constexpr Ponto kW04L01P3[] = {
    {0, 0}, {1.5f, 0}, {1.561229f, 0}, {1, 0},
};
// A drop and a gap meet here. The list starts 1.11 lower after 0.4, with 3 to land on, and its
// last plank of 1.5 is the edge of the level gap that opens the next list. No corner lies between
// them, so nothing is rounded.
constexpr Ponto kW04L01P4[] = {
    {0.4f, -1.1079334f}, {3, 0}, {1.4338341f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L01P5[] = {
    {1.5960578f, 0}, {3, 0}, {1.2923688f, 0},
};
constexpr Ponto kW04L01P6[] = {
    {0, 0}, {1.5f, 0}, {1.317446f, 0},
};
constexpr Ponto kW04L01P7[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW04L01[] = {
    polyline(kW04L01P1),
    arc(10, {0, 0}, {1, 0}, 2.2401202f, pi(0.1871658523187581)),
    arc(20, {0, 0}, {0.86321175f, 0.50484204f}, -4.4802403f, pi(-0.3743317046375162)),
    arc(10, {0, 0}, {0.83205235f, -0.5546971f}, 2.2401202f, pi(0.1871658523187581)),
    append(kW04L01P2),
    arc(10, {0, 0}, {1, 0}, -2.3340719f, pi(-0.16231274498466072)),
    arc(20, {0, 0}, {0.8965277f, -0.4429877f}, 4.6681437f, pi(0.32462548996932145)),
    arc(10, {0, 0}, {0.8727833f, 0.4881079f}, -2.3340719f, pi(-0.16231274498466072)),
    append(kW04L01P3),
    append(kW04L01P4),
    append(kW04L01P5),
    arc(10, {0, 0}, {1, 0}, 2.627508f, pi(0.16194839517105566)),
    arc(20, {0, 0}, {0.89698356f, 0.4420639f}, -5.255016f, pi(-0.32389679034211133)),
    arc(10, {0, 0}, {0.87334144f, -0.48710853f}, 2.627508f, pi(0.16194839517105566)),
    append(kW04L01P6),
    append(kW04L01P7),
};

constexpr Ponto kW04L02P1[] = {
    {-0.5f, 0}, {3.1038764f, 0},
};
// A table top 1.37 high with a long top of 2.44. Its near side of 27.5 degrees is steeper than the
// far side of 23.3, so the feet add three and two planks of pi / 21 and the count goes from 6 to
// 11.
constexpr Ponto kW04L02P2[] = {
    {0, 0}, {1.5f, 0}, {1.2857673f, 0}, {2.6265965f, 1.3696414f},
    {2.4363294f, 0}, {3.1850526f, -1.3696414f}, {1.5f, 0},
};
constexpr Ponto kW04L02P3[] = {
    {0, 0}, {1.9113377f, 0},
};
constexpr Ponto kW04L02P4[] = {
    {0, 0}, {1.5f, 0}, {1.3688352f, 0}, {2.6225235f, 1.4309494f},
    {2.4725661f, 0}, {2.6083293f, -1.4309494f}, {1.5f, 0},
};
constexpr Ponto kW04L02P5[] = {
    {0, 0}, {1.1061957f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L02P6[] = {
    {1.6903715f, 0}, {3, 0}, {1.3588645f, 0},
};
constexpr Ponto kW04L02P7[] = {
    {0, 0}, {10, 0},
};
// A dip comes first: the radius and the angle of its first arc are negative and its middle arc
// starts at {0.911, -0.412}, pointing down. A hill follows after the first table top. The two
// table tops have nearly the same shape but not the same counts. The second is steep on both
// sides, 28.6 and 28.7 degrees, and so goes from 6 to 12 where the first goes to 11.
constexpr LevelStep kW04L02[] = {
    polyline(kW04L02P1),
    arc(10, {0, 0}, {1, 0}, -2.2594433f, pi(-0.15012274823638236)),
    arc(20, {0, 0}, {0.9112604f, -0.41183063f}, 4.5188866f, pi(0.3002454964727647)),
    arc(10, {0, 0}, {0.89083135f, 0.45433408f}, -2.2594433f, pi(-0.15012274823638236)),
    append(kW04L02P2),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW04L02P3),
    arc(10, {0, 0}, {1, 0}, 2.3519938f, pi(0.2067110200239865)),
    arc(20, {0, 0}, {0.83400923f, 0.5517505f}, -4.7039876f, pi(-0.413422040047973)),
    arc(10, {0, 0}, {0.79644567f, -0.6047101f}, 2.3519938f, pi(0.2067110200239865)),
    append(kW04L02P4),
    rounding(6, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW04L02P5),
    append(kW04L02P6),
    append(kW04L02P7),
};

constexpr Ponto kW04L03P1[] = {
    {-0.5f, 0}, {4.0156784f, 0},
};
// Follows the first hill with 1.5 and 1.93 level before a table top of 1.24. Its sides are gentle,
// 25.2 and 22.6 degrees; the near one comes close to a third part of pi / 21, with 2.94 of them,
// but only whole parts count and so both feet add two.
constexpr Ponto kW04L03P2[] = {
    {0, 0}, {1.5f, 0}, {1.9251385f, 0}, {2.633673f, 1.240115f},
    {2.3445785f, 0}, {2.9729798f, -1.240115f}, {1.5f, 0},
};
constexpr Ponto kW04L03P3[] = {
    {0, 0}, {1.6586683f, 0},
};
constexpr Ponto kW04L03P4[] = {
    {0, 0}, {1.5f, 0}, {0.8365463f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L03P5[] = {
    {1.6245174f, 0}, {3, 0}, {1.6071314f, 0},
};
constexpr Ponto kW04L03P6[] = {
    {0, 0}, {1.5f, 0}, {1.1585261f, 0},
};
constexpr Ponto kW04L03P7[] = {
    {0, 0}, {1.5f, 0}, {1.7672632f, 0},
};
constexpr Ponto kW04L03P8[] = {
    {0, 0}, {10, 0},
};
// Four curved features: two hills, a dip and a hill. The dip stands behind the gap of kW04L03P5,
// after 3 + 1.61 of level ground. Each of them starts with the direction {1, 0}, so a list with a
// sloping last plank must not be put in front of one, or the track would get a sharp corner there.
// With 20 parts for twice the angle, the middle arc turns by the same amount per part as the outer
// ones.
constexpr LevelStep kW04L03[] = {
    polyline(kW04L03P1),
    arc(10, {0, 0}, {1, 0}, 2.1946955f, pi(0.20377986008251667)),
    arc(20, {0, 0}, {0.83855325f, 0.5448196f}, -4.389391f, pi(-0.40755972016503333)),
    arc(10, {0, 0}, {0.8019803f, -0.5973505f}, 2.1946955f, pi(0.20377986008251667)),
    append(kW04L03P2),
    rounding(6, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW04L03P3),
    arc(10, {0, 0}, {1, 0}, 2.5425167f, pi(0.22359604023417362)),
    arc(20, {0, 0}, {0.8067277f, 0.5909233f}, -5.0850334f, pi(-0.44719208046834724)),
    arc(10, {0, 0}, {0.76326305f, -0.6460879f}, 2.5425167f, pi(0.22359604023417362)),
    append(kW04L03P4),
    append(kW04L03P5),
    arc(10, {0, 0}, {1, 0}, -1.9442786f, pi(-0.18424676142074567)),
    arc(20, {0, 0}, {0.867349f, -0.4977004f}, 3.8885572f, pi(0.36849352284149134)),
    arc(10, {0, 0}, {0.8371042f, 0.54704344f}, -1.9442786f, pi(-0.18424676142074567)),
    append(kW04L03P6),
    arc(10, {0, 0}, {1, 0}, 2.5553017f, pi(0.21231243502469888)),
    arc(20, {0, 0}, {0.8251666f, 0.56488943f}, -5.1106033f, pi(-0.42462487004939775)),
    arc(10, {0, 0}, {0.7856816f, -0.61863106f}, 2.5553017f, pi(0.21231243502469888)),
    append(kW04L03P7),
    append(kW04L03P8),
};

constexpr Ponto kW04L04P1[] = {
    {-0.5f, 0}, {3.4565327f, 0}, {1, 0},
};
// A drop of 1.42 and a table top of 1.446 in one list. After the drop the top of the table lies
// just 0.025 above the level the track had before it, and the list ends 1.42 below that level.
constexpr Ponto kW04L04P2[] = {
    {0.4f, -1.4206692f}, {3, 0}, {1.2509776f, 0}, {2.5511966f, 1.4460945f},
    {1.1910379f, 0}, {3.2824545f, -1.4460945f}, {1.5f, 0},
};
constexpr Ponto kW04L04P3[] = {
    {0, 0}, {1.350983f, 0},
};
constexpr Ponto kW04L04P4[] = {
    {0, 0}, {1.5f, 0}, {0.85101706f, 0},
};
constexpr Ponto kW04L04P5[] = {
    {0, 0}, {1.5f, 0}, {1.2209396f, 0},
};
constexpr Ponto kW04L04P6[] = {
    {0, 0}, {1.5f, 0}, {1.8414756f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L04P7[] = {
    {1.6861458f, 0}, {3, 0}, {0.9054088f, 0},
};
constexpr Ponto kW04L04P8[] = {
    {0, 0}, {1.5f, 0}, {1.5895364f, 0},
};
constexpr Ponto kW04L04P9[] = {
    {0, 0}, {1.5f, 0}, {1.5216624f, 0},
};
constexpr Ponto kW04L04P10[] = {
    {0, 0}, {1.5f, 0}, {1.718808f, 0}, {3.1504796f, 1.5350132f},
    {1.4251536f, 0}, {3.1101217f, -1.5350132f}, {1.5f, 0},
};
constexpr Ponto kW04L04P11[] = {
    {0, 0}, {1.4301951f, 0}, {1, 0},
};
// The second drop of the level, 1.59 deep, also with a table top behind it. The sides of 2.72 and
// 2.41 rise and fall by 1.325, or 26 and 28.8 degrees, so two parts of pi / 18 fit into each foot.
constexpr Ponto kW04L04P12[] = {
    {0.4f, -1.5875336f}, {3, 0}, {1.1576693f, 0}, {2.7187982f, 1.3254756f},
    {1.140511f, 0}, {2.4114616f, -1.3254756f}, {1.5f, 0},
};
constexpr Ponto kW04L04P13[] = {
    {0, 0}, {1.1934414f, 0},
};
constexpr Ponto kW04L04P14[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW04L04[] = {
    polyline(kW04L04P1),
    append(kW04L04P2),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW04L04P3),
    arc(10, {0, 0}, {1, 0}, 2.2620213f, pi(0.19523760810621338)),
    arc(20, {0, 0}, {0.85146624f, 0.5244094f}, -4.5240426f, pi(-0.39047521621242676)),
    arc(10, {0, 0}, {0.8177203f, -0.5756158f}, 2.2620213f, pi(0.19523760810621338)),
    append(kW04L04P4),
    arc(10, {0, 0}, {1, 0}, 2.4199085f, pi(0.2206784059785352)),
    arc(20, {0, 0}, {0.811575f, 0.58424824f}, -4.839817f, pi(-0.4413568119570704)),
    arc(10, {0, 0}, {0.76915294f, -0.6390647f}, 2.4199085f, pi(0.2206784059785352)),
    append(kW04L04P5),
    arc(10, {0, 0}, {1, 0}, 2.6374285f, pi(0.22412604470028175)),
    arc(20, {0, 0}, {0.80584127f, 0.5921316f}, -5.274857f, pi(-0.4482520894005635)),
    arc(10, {0, 0}, {0.7621862f, -0.6473578f}, 2.6374285f, pi(0.22412604470028175)),
    append(kW04L04P6),
    append(kW04L04P7),
    arc(10, {0, 0}, {1, 0}, -2.1754441f, pi(-0.16667344602812587)),
    arc(20, {0, 0}, {0.8909978f, -0.45400757f}, 4.3508883f, pi(0.33334689205625173)),
    arc(10, {0, 0}, {0.8660147f, 0.5000185f}, -2.1754441f, pi(-0.16667344602812587)),
    append(kW04L04P8),
    arc(10, {0, 0}, {1, 0}, 2.6929166f, pi(0.1938600645266071)),
    arc(20, {0, 0}, {0.85350233f, 0.521089f}, -5.3858333f, pi(-0.3877201290532142)),
    arc(10, {0, 0}, {0.82020366f, -0.5720716f}, 2.6929166f, pi(0.1938600645266071)),
    append(kW04L04P9),
    arc(10, {0, 0}, {1, 0}, -2.7539983f, pi(-0.21003554910471364)),
    arc(20, {0, 0}, {0.8287861f, -0.55956554f}, 5.5079966f, pi(0.4200710982094273)),
    arc(10, {0, 0}, {0.79008657f, 0.6129953f}, -2.7539983f, pi(-0.21003554910471364)),
    append(kW04L04P10),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW04L04P11),
    append(kW04L04P12),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW04L04P13),
    append(kW04L04P14),
};

constexpr Ponto kW04L05P1[] = {
    {-0.5f, 0}, {3.1699936f, 0},
};
constexpr Ponto kW04L05P2[] = {
    {0, 0}, {1.5f, 0}, {1.3107265f, 0},
};
constexpr Ponto kW04L05P3[] = {
    {0, 0}, {1.5f, 0}, {0.84178275f, 0},
};
constexpr Ponto kW04L05P4[] = {
    {0, 0}, {1.5f, 0}, {1.3677136f, 0},
};
constexpr Ponto kW04L05P5[] = {
    {0, 0}, {1.5f, 0}, {0.89183f, 0}, {1.5f, 0},
};
// The middle of a row of three lists with level gaps and a drop: 1.58 open, 3 + 1.05 + 1.5 of
// track, then 1.63 open. The list after the next one starts with a drop of 1.72, so three edges
// follow each other without any slope between them.
constexpr Ponto kW04L05P6[] = {
    {1.5804574f, 0}, {3, 0}, {1.0466344f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L05P7[] = {
    {1.6333884f, 0}, {3, 0}, {1.7522101f, 0}, {1, 0},
};
constexpr Ponto kW04L05P8[] = {
    {0.4f, -1.7181097f}, {3, 0}, {1.9963406f, 0},
};
constexpr Ponto kW04L05P9[] = {
    {0, 0}, {1.5f, 0}, {1.2408649f, 0}, {2.3572667f, 1.4079852f},
    {2.4218028f, 0}, {3.003483f, -1.4079852f}, {1.5f, 0},
};
constexpr Ponto kW04L05P10[] = {
    {0, 0}, {1.0209414f, 0},
};
constexpr Ponto kW04L05P11[] = {
    {0, 0}, {1.5f, 0}, {1.172732f, 0},
};
constexpr Ponto kW04L05P12[] = {
    {0, 0}, {10, 0},
};
// Dip, hill, dip and hill open the level, one after the other with short level lists between them.
// Two more hills come later. All three arcs of a group repeat the same number with factors 1, -2
// and 1, for the radius as well as for the angle: -2.18, 4.36 and -2.18 in the first. Only
// kW04L05P9, a table top with sides of 30.9 and 25.1 degrees, has roundings, with 6 + 3 + 2 = 11
// as the second count.
constexpr LevelStep kW04L05[] = {
    polyline(kW04L05P1),
    arc(10, {0, 0}, {1, 0}, -2.1805031f, pi(-0.19644852511379682)),
    arc(20, {0, 0}, {0.8496658f, -0.5273216f}, 4.3610063f, pi(0.39289705022759364)),
    arc(10, {0, 0}, {0.8155246f, 0.5787224f}, -2.1805031f, pi(-0.19644852511379682)),
    append(kW04L05P2),
    arc(10, {0, 0}, {1, 0}, 2.7861624f, pi(0.2271083030489942)),
    arc(20, {0, 0}, {0.80081975f, 0.59890544f}, -5.5723248f, pi(-0.4542166060979884)),
    arc(10, {0, 0}, {0.7560878f, -0.65447026f}, 2.7861624f, pi(0.2271083030489942)),
    append(kW04L05P3),
    arc(10, {0, 0}, {1, 0}, -2.5518448f, pi(-0.19610457342130824)),
    arc(20, {0, 0}, {0.85017824f, -0.526495f}, 5.1036897f, pi(0.3922091468426165)),
    arc(10, {0, 0}, {0.8161494f, 0.57784086f}, -2.5518448f, pi(-0.19610457342130824)),
    append(kW04L05P4),
    arc(10, {0, 0}, {1, 0}, 2.0680134f, pi(0.18955871762715232)),
    arc(20, {0, 0}, {0.85977644f, 0.51067066f}, -4.136027f, pi(-0.37911743525430464)),
    arc(10, {0, 0}, {0.827859f, -0.5609362f}, 2.0680134f, pi(0.18955871762715232)),
    append(kW04L05P5),
    append(kW04L05P6),
    append(kW04L05P7),
    append(kW04L05P8),
    arc(10, {0, 0}, {1, 0}, 1.965126f, pi(0.18790407402832338)),
    arc(20, {0, 0}, {0.8621561f, 0.5066427f}, -3.930252f, pi(-0.37580814805664675)),
    arc(10, {0, 0}, {0.8307637f, -0.5566253f}, 1.965126f, pi(0.18790407402832338)),
    append(kW04L05P9),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW04L05P10),
    arc(10, {0, 0}, {1, 0}, 2.3573902f, pi(0.19980773938152183)),
    arc(20, {0, 0}, {0.8446191f, 0.5353677f}, -4.7147803f, pi(-0.39961547876304365)),
    arc(10, {0, 0}, {0.8093719f, -0.5872965f}, 2.3573902f, pi(0.19980773938152183)),
    append(kW04L05P11),
    append(kW04L05P12),
};

constexpr Ponto kW04L06P1[] = {
    {-0.5f, 0}, {3.3947823f, 0},
};
constexpr Ponto kW04L06P2[] = {
    {0, 0}, {1.5f, 0}, {1.5115379f, 0}, {1, 0},
};
// A drop of 1.90 onto 3 + 1.62 of level ground, from which a hill starts. The drop can be this
// deep because nothing but level track follows it for 4.6.
constexpr Ponto kW04L06P3[] = {
    {0.4f, -1.8994024f}, {3, 0}, {1.6159468f, 0},
};
constexpr Ponto kW04L06P4[] = {
    {0, 0}, {1.5f, 0}, {1.8888131f, 0},
};
constexpr Ponto kW04L06P5[] = {
    {0, 0}, {1.5f, 0}, {1.6235367f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L06P6[] = {
    {1.7215395f, 0}, {3, 0}, {1.7928829f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L06P7[] = {
    {1.6151426f, 0}, {3, 0}, {1.3027146f, 0},
};
constexpr Ponto kW04L06P8[] = {
    {0, 0}, {1.5f, 0}, {1.8743759f, 0},
};
constexpr Ponto kW04L06P9[] = {
    {0, 0}, {10, 0},
};
// No step of this level is a rounding: the lists hold level planks, gaps and one drop, and the
// curves are already built from short parts. The second curve is the steepest. Its angle of
// 0.25499 half turns is 45.9 degrees, so the middle arc starts at 0.9 of that, 41.3 degrees, which
// gives {0.751, 0.660}. The last arc comes down at the full 45.9 degrees before it levels out.
constexpr LevelStep kW04L06[] = {
    polyline(kW04L06P1),
    arc(10, {0, 0}, {1, 0}, -2.3711288f, pi(-0.19841054721368548)),
    arc(20, {0, 0}, {0.84672743f, -0.53202695f}, 4.7422576f, pi(0.39682109442737096)),
    arc(10, {0, 0}, {0.811942f, 0.58373815f}, -2.3711288f, pi(-0.19841054721368548)),
    append(kW04L06P2),
    append(kW04L06P3),
    arc(10, {0, 0}, {1, 0}, 2.2819734f, pi(0.25498878826455074)),
    arc(20, {0, 0}, {0.75116986f, 0.660109f}, -4.5639467f, pi(-0.5099775765291015)),
    arc(10, {0, 0}, {0.6959381f, -0.7181018f}, 2.2819734f, pi(0.25498878826455074)),
    append(kW04L06P4),
    arc(10, {0, 0}, {1, 0}, 2.9898555f, pi(0.2192140919905066)),
    arc(20, {0, 0}, {0.81398696f, 0.58088315f}, -5.979711f, pi(-0.4384281839810132)),
    arc(10, {0, 0}, {0.7720847f, -0.6355197f}, 2.9898555f, pi(0.2192140919905066)),
    append(kW04L06P5),
    append(kW04L06P6),
    append(kW04L06P7),
    arc(10, {0, 0}, {1, 0}, 2.4345284f, pi(0.23395434876747467)),
    arc(20, {0, 0}, {0.7890776f, 0.6142935f}, -4.8690567f, pi(-0.46790869753494935)),
    arc(10, {0, 0}, {0.741838f, -0.6705792f}, 2.4345284f, pi(0.23395434876747467)),
    append(kW04L06P8),
    append(kW04L06P9),
};

constexpr Ponto kW04L07P1[] = {
    {-0.5f, 0}, {4.3527193f, 0},
};
constexpr Ponto kW04L07P2[] = {
    {0, 0}, {1.5f, 0}, {1.7426516f, 0}, {2.9231482f, 1.6584975f},
    {1.2873703f, 0}, {2.6822345f, -1.6584975f}, {1.5f, 0},
};
constexpr Ponto kW04L07P3[] = {
    {0, 0}, {0.9836145f, 0}, {2.8616517f, 1.4540442f}, {2.304782f, 0},
    {2.809863f, -1.4540442f}, {1.5f, 0},
};
constexpr Ponto kW04L07P4[] = {
    {0, 0}, {1.4199075f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L07P5[] = {
    {1.7463392f, 0}, {3, 0}, {1.3118068f, 0}, {1.5f, 0},
};
// A gap of 1.78 and behind it the highest table top of this world, 1.884. Its near side climbs at
// 31.2 degrees over 3.11, the far side falls at 22.8 degrees over 4.48. This uneven shape is why
// the feet add three and two planks.
constexpr Ponto kW04L07P6[] = {
    {1.78156f, 0}, {3, 0}, {1.4121759f, 0}, {3.1145782f, 1.8839376f},
    {1.4558715f, 0}, {4.484168f, -1.8839376f}, {1.5f, 0},
};
constexpr Ponto kW04L07P7[] = {
    {0, 0}, {1.4010615f, 0},
};
constexpr Ponto kW04L07P8[] = {
    {0, 0}, {10, 0},
};
// Has one curve, a dip at the start, and then three table tops. They show the three results a pair
// of feet can give: 3 + 3 planks after kW04L07P2, from 6 to 12; 2 + 2 after kW04L07P3, from 5 to
// 9; and 3 + 2 after kW04L07P6, from 6 to 11. The second count can thus not be told from the first
// without the slopes of the list.
constexpr LevelStep kW04L07[] = {
    polyline(kW04L07P1),
    arc(10, {0, 0}, {1, 0}, -2.5658622f, pi(-0.21708419911016272)),
    arc(20, {0, 0}, {0.8174703f, -0.5759707f}, 5.1317244f, pi(0.43416839822032544)),
    arc(10, {0, 0}, {0.7763198f, 0.63033926f}, -2.5658622f, pi(-0.21708419911016272)),
    append(kW04L07P2),
    rounding(6, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW04L07P3),
    rounding(5, 1, pi(1, 18)),
    rounding(9, -1, pi(-1, 18)),
    append(kW04L07P4),
    append(kW04L07P5),
    append(kW04L07P6),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW04L07P7),
    append(kW04L07P8),
};

constexpr Ponto kW04L08P1[] = {
    {-0.5f, 0}, {3.246792f, 0},
};
constexpr Ponto kW04L08P2[] = {
    {0, 0}, {1.5f, 0}, {1.3974477f, 0}, {3.1662292f, 1.7091656f},
    {1.4912077f, 0}, {2.9711485f, -1.7091656f}, {1.5f, 0},
};
constexpr Ponto kW04L08P3[] = {
    {0, 0}, {1.2047416f, 0}, {1, 0},
};
constexpr Ponto kW04L08P4[] = {
    {0.4f, -1.7082813f}, {3, 0}, {1.170738f, 0},
};
constexpr Ponto kW04L08P5[] = {
    {0, 0}, {1.5f, 0}, {1.7757367f, 0},
};
constexpr Ponto kW04L08P6[] = {
    {0, 0}, {1.5f, 0}, {1.1542614f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L08P7[] = {
    {1.6174173f, 0}, {3, 0}, {1.597001f, 0}, {1.5f, 0},
};
constexpr Ponto kW04L08P8[] = {
    {1.6415207f, 0}, {3, 0}, {0.8142012f, 0},
};
// A table top 1.82 high with even sides of 3.69 and 3.67 and a short top of 1.04. Both slopes come
// to about 26.3 degrees, two parts of pi / 18, so the count after it goes from 6 to 10.
constexpr Ponto kW04L08P9[] = {
    {0, 0}, {1.5f, 0}, {1.1073607f, 0}, {3.6888273f, 1.8200468f},
    {1.0415816f, 0}, {3.6742349f, -1.8200468f}, {1.5f, 0},
};
constexpr Ponto kW04L08P10[] = {
    {0, 0}, {1.9318857f, 0},
};
constexpr Ponto kW04L08P11[] = {
    {0, 0}, {1.5f, 0}, {1.3746947f, 0},
};
constexpr Ponto kW04L08P12[] = {
    {0, 0}, {1.5f, 0}, {1.0704081f, 0}, {1, 0},
};
// Starts with the second drop of the level, 1.53 deep. After 3 + 1.94 level the table top rises at
// 23.5 degrees and falls at 29.8, so here it is the far foot that adds the extra plank.
constexpr Ponto kW04L08P13[] = {
    {0.4f, -1.5320374f}, {3, 0}, {1.9355356f, 0}, {3.160159f, 1.3735925f},
    {1.127247f, 0}, {2.4029996f, -1.3735925f}, {1.5f, 0},
};
constexpr Ponto kW04L08P14[] = {
    {0, 0}, {0.9346339f, 0},
};
constexpr Ponto kW04L08P15[] = {
    {0, 0}, {1.5f, 0}, {1.8647099f, 0},
};
constexpr Ponto kW04L08P16[] = {
    {0, 0}, {10, 0},
};
// Seven curves, the most of any level in world 4, of which the groups after kW04L08P4, kW04L08P8
// and kW04L08P10 are dips. The steepest is the hill after kW04L08P5, at 0.27259 half turns, or
// 49.1 degrees. Every curve ends level, and the next list joins it with {0, 0}; the curves can
// therefore be exchanged with one another as whole groups of three, but not one arc at a time.
constexpr LevelStep kW04L08[] = {
    polyline(kW04L08P1),
    arc(10, {0, 0}, {1, 0}, 2.7251894f, pi(0.24968103944279146)),
    arc(20, {0, 0}, {0.76099133f, 0.64876205f}, -5.450379f, pi(-0.4993620788855829)),
    arc(10, {0, 0}, {0.707815f, -0.70639783f}, 2.7251894f, pi(0.24968103944279146)),
    append(kW04L08P2),
    rounding(6, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW04L08P3),
    append(kW04L08P4),
    arc(10, {0, 0}, {1, 0}, -2.937089f, pi(-0.23802117554808214)),
    arc(20, {0, 0}, {0.78196204f, -0.62332606f}, 5.874178f, pi(0.4760423510961643)),
    arc(10, {0, 0}, {0.7332101f, 0.68000215f}, -2.937089f, pi(-0.23802117554808214)),
    append(kW04L08P5),
    arc(10, {0, 0}, {1, 0}, 2.2136023f, pi(0.2725884506842025)),
    arc(20, {0, 0}, {0.7174053f, 0.69665605f}, -4.4272046f, pi(-0.545176901368405)),
    arc(10, {0, 0}, {0.6551903f, -0.7554639f}, 2.2136023f, pi(0.2725884506842025)),
    append(kW04L08P6),
    append(kW04L08P7),
    append(kW04L08P8),
    arc(10, {0, 0}, {1, 0}, -2.984285f, pi(-0.2236036723632946)),
    arc(20, {0, 0}, {0.80671495f, -0.5909408f}, 5.96857f, pi(0.4472073447265892)),
    arc(10, {0, 0}, {0.7632476f, 0.6461061f}, -2.984285f, pi(-0.2236036723632946)),
    append(kW04L08P9),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW04L08P10),
    arc(10, {0, 0}, {1, 0}, -2.3955946f, pi(-0.19424105779555398)),
    arc(20, {0, 0}, {0.8529405f, -0.5220082f}, 4.791189f, pi(0.38848211559110796)),
    arc(10, {0, 0}, {0.8195184f, 0.5730529f}, -2.3955946f, pi(-0.19424105779555398)),
    append(kW04L08P11),
    arc(10, {0, 0}, {1, 0}, 2.3269145f, pi(0.2157858973927678)),
    arc(20, {0, 0}, {0.8195791f, 0.57296604f}, -4.653829f, pi(-0.4315717947855356)),
    arc(10, {0, 0}, {0.77888435f, -0.6271676f}, 2.3269145f, pi(0.2157858973927678)),
    append(kW04L08P12),
    append(kW04L08P13),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW04L08P14),
    arc(10, {0, 0}, {1, 0}, 3.0343037f, pi(0.23868374309705612)),
    arc(20, {0, 0}, {0.78079295f, 0.6247899f}, -6.0686073f, pi(-0.47736748619411223)),
    arc(10, {0, 0}, {0.7317931f, -0.68152684f}, 3.0343037f, pi(0.23868374309705612)),
    append(kW04L08P15),
    append(kW04L08P16),
};

constexpr Ponto kW05L01P1[] = {
    {2, 0}, {3.899484f, 0}, {1, 0}, {1.5f, 0.61040527f},
    {0.3f, 0},
};
constexpr Ponto kW05L01P2[] = {
    {2.536735f, -0.45194003f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L01P3[] = {
    {0, 0}, {1.4450948f, 0},
};
constexpr Ponto kW05L01P4[] = {
    {0, 0}, {1.5f, 0}, {1.4038354f, 0},
};
constexpr Ponto kW05L01P5[] = {
    {0, 0}, {1.5f, 0}, {1.7226937f, 0}, {1, 0},
    {1.5f, 0.7695338f}, {0.3f, 0},
};
constexpr Ponto kW05L01P6[] = {
    {2.1349173f, -0.25632712f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L01P7[] = {
    {0, 0}, {0.9864453f, 0}, {1, 0},
};
// One half of a gap in mode 1: a level plank of 3.45 that ends at the gap opening the next list.
// World 5 mixes these with the jumps and the curves known from world 3, and both kinds of gap keep
// the track level.
constexpr Ponto kW05L01P8[] = {
    {0, 0}, {3.452171f, 0},
};
constexpr Ponto kW05L01P9[] = {
    {1.3196307f, 0}, {2.0155435f, 0},
};
constexpr Ponto kW05L01P10[] = {
    {0, 0}, {1.5f, 0}, {0.9323563f, 0},
};
constexpr Ponto kW05L01P11[] = {
    {0, 0}, {1.5f, 0}, {1.1009355f, 0}, {1, 0},
};
constexpr Ponto kW05L01P12[] = {
    {0, 0}, {2.8100858f, 0},
};
constexpr Ponto kW05L01P13[] = {
    {1.3172003f, 0}, {2.610614f, 0},
};
constexpr Ponto kW05L01P14[] = {
    {0, 0}, {1.5f, 0}, {1.6699328f, 0}, {1, 0},
};
constexpr Ponto kW05L01P15[] = {
    {0, 0}, {3.3465426f, 0},
};
constexpr Ponto kW05L01P16[] = {
    {1.7344942f, 0}, {2.0444498f, 0},
};
constexpr Ponto kW05L01P17[] = {
    {0, 0}, {1.5f, 0}, {1.4084196f, 0}, {1, 0},
};
constexpr Ponto kW05L01P18[] = {
    {0, 0}, {3.4370606f, 0},
};
constexpr Ponto kW05L01P19[] = {
    {1.3399694f, 0}, {2.845802f, 0},
};
constexpr Ponto kW05L01P20[] = {
    {0, 0}, {1.5f, 0}, {1.8383365f, 0},
};
constexpr Ponto kW05L01P21[] = {
    {0, 0}, {10, 0},
};
// Three kinds of features take turns: two jumps, three curves of arc, ellipse and arc, and four
// gaps in mode 1. A jump is the one kind that changes the height for good by its lists. The first
// gives 0.610 - 0.452 - 0.5 = -0.342, the second 0.770 - 0.256 - 0.5 = 0.013, so the second
// landing runs out slightly higher than the ground before its ramp. The gaps are level and leave
// the height alone.
constexpr LevelStep kW05L01[] = {
    polyline(kW05L01P1),
    rounding(4, 0.38f, pi(1, 21)),
    append(kW05L01P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L01P3),
    arc(10, {0, 0}, {1, 0}, -2.6669247f, pi(-0.19212730771475842)),
    ellipse({0, 0}, {0.8601213f, -0.5100896f}, 6.667312f, pi(0.34077552072480566), 1.1625006f),
    arc(10, {0, 0}, {0.84847426f, 0.5292367f}, -2.6669247f, pi(-0.17752163418859102)),
    append(kW05L01P4),
    arc(10, {0, 0}, {1, 0}, 2.437767f, pi(0.22075257355971403)),
    ellipse({0, 0}, {0.8316517f, 0.5552977f}, -6.0944176f, pi(-0.3747913329204513), 1.2449548f),
    arc(10, {0, 0}, {0.8003793f, -0.599494f}, 2.437767f, pi(0.2046314731142185)),
    append(kW05L01P5),
    rounding(5, 0.31f, pi(1, 18)),
    append(kW05L01P6),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L01P7),
    mode(1),
    append(kW05L01P8),
    append(kW05L01P9),
    mode(0),
    append(kW05L01P10),
    arc(10, {0, 0}, {1, 0}, -2.4397829f, pi(-0.22649439639269778)),
    ellipse({0, 0}, {0.78303957f, -0.62197185f}, 6.099457f, pi(0.4273363693369115), 1.0855193f),
    arc(10, {0, 0}, {0.79195917f, 0.61057407f}, -2.4397829f, pi(-0.20906124485434888)),
    append(kW05L01P11),
    mode(1),
    append(kW05L01P12),
    append(kW05L01P13),
    mode(0),
    append(kW05L01P14),
    mode(1),
    append(kW05L01P15),
    append(kW05L01P16),
    mode(0),
    append(kW05L01P17),
    mode(1),
    append(kW05L01P18),
    append(kW05L01P19),
    mode(0),
    append(kW05L01P20),
    append(kW05L01P21),
};

constexpr Ponto kW05L02P1[] = {
    {2, 0}, {3.1139145f, 0},
};
constexpr Ponto kW05L02P2[] = {
    {0, 0}, {1.5f, 0}, {1.1338923f, 0}, {1, 0},
    {1.5f, 0.7042994f}, {0.3f, 0},
};
constexpr Ponto kW05L02P3[] = {
    {2.4572694f, -0.54806095f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L02P4[] = {
    {0, 0}, {1.0041021f, 0},
};
constexpr Ponto kW05L02P5[] = {
    {0, 0}, {1.5f, 0}, {1.8316752f, 0}, {1, 0},
};
constexpr Ponto kW05L02P6[] = {
    {0, 0}, {2.726759f, 0},
};
constexpr Ponto kW05L02P7[] = {
    {1.7460392f, 0}, {2.337212f, 0},
};
constexpr Ponto kW05L02P8[] = {
    {0, 0}, {1.5f, 0}, {1.612021f, 0}, {1, 0},
};
constexpr Ponto kW05L02P9[] = {
    {0, 0}, {3.3024063f, 0},
};
constexpr Ponto kW05L02P10[] = {
    {1.5042744f, 0}, {2.9745052f, 0},
};
// Behind the second gap: 1.5 to land on, 1.52 and 1 of level run, then a ramp of 0.769. The list
// has five planks because the landing of 1.5 is part of it, and the rounding at the foot of the
// ramp counts all five.
constexpr Ponto kW05L02P11[] = {
    {0, 0}, {1.5f, 0}, {1.5247967f, 0}, {1, 0},
    {1.5f, 0.76891947f}, {0.3f, 0},
};
constexpr Ponto kW05L02P12[] = {
    {2.3307168f, -0.35338143f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L02P13[] = {
    {0, 0}, {1.650195f, 0},
};
constexpr Ponto kW05L02P14[] = {
    {0, 0}, {10, 0},
};
// A hill, a jump, a dip, two gaps in mode 1 and another jump. The dip turns by 0.2414 half turns,
// or 43.5 degrees, at first. Its ellipse runs from 39.9 degrees down to 39.9 degrees up, half of
// its 79.9 degrees on each side of level, and the last arc takes over at 40.2 degrees. The three
// angles are close but not equal, so each direction belongs to its own step and cannot be copied
// from another.
constexpr LevelStep kW05L02[] = {
    polyline(kW05L02P1),
    arc(10, {0, 0}, {1, 0}, 2.5649006f, pi(0.26159341868175245)),
    ellipse({0, 0}, {0.7776079f, 0.6287495f}, -6.4122515f, pi(-0.43286581865417045), 1.3302908f),
    arc(10, {0, 0}, {0.72106516f, -0.6928673f}, 2.5649006f, pi(0.2436528266659458)),
    append(kW05L02P2),
    rounding(5, 0.33f, pi(1, 21)),
    append(kW05L02P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L02P4),
    arc(10, {0, 0}, {1, 0}, -2.7840097f, pi(-0.24139604620112426)),
    ellipse({0, 0}, {0.76687884f, -0.6417919f}, 6.9600244f, pi(0.44361739827059005), 1.1319911f),
    arc(10, {0, 0}, {0.76392263f, 0.64530784f}, -2.7840097f, pi(-0.22327089567613542)),
    append(kW05L02P5),
    mode(1),
    append(kW05L02P6),
    append(kW05L02P7),
    mode(0),
    append(kW05L02P8),
    mode(1),
    append(kW05L02P9),
    append(kW05L02P10),
    mode(0),
    append(kW05L02P11),
    rounding(5, 0.31f, pi(1, 18)),
    append(kW05L02P12),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L02P13),
    append(kW05L02P14),
};

constexpr Ponto kW05L03P1[] = {
    {2, 0}, {3.3733096f, 0}, {1, 0},
};
constexpr Ponto kW05L03P2[] = {
    {0, 0}, {2.5260458f, 0},
};
constexpr Ponto kW05L03P3[] = {
    {1.4017248f, 0}, {2.3152008f, 0},
};
// The ramp of 0.810 over 1.5 climbs at 28.4 degrees. kW05L03P7 has almost the same ramp, 0.812,
// and both are rounded with 0.29. What tells the two jumps apart is the landing: 3.23 away and
// 0.352 lower here, 2.35 away and 0.661 lower there.
constexpr Ponto kW05L03P4[] = {
    {0, 0}, {1.5f, 0}, {1.2363671f, 0}, {1, 0},
    {1.5f, 0.80985755f}, {0.3f, 0},
};
constexpr Ponto kW05L03P5[] = {
    {3.2313027f, -0.3521449f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L03P6[] = {
    {0, 0}, {1.4126346f, 0},
};
constexpr Ponto kW05L03P7[] = {
    {0, 0}, {1.5f, 0}, {1.8914548f, 0}, {1, 0},
    {1.5f, 0.8118548f}, {0.3f, 0},
};
constexpr Ponto kW05L03P8[] = {
    {2.3527813f, -0.6609995f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L03P9[] = {
    {0, 0}, {0.92253846f, 0}, {1, 0},
};
constexpr Ponto kW05L03P10[] = {
    {0, 0}, {3.3628836f, 0},
};
constexpr Ponto kW05L03P11[] = {
    {1.7570857f, 0}, {3.459606f, 0},
};
constexpr Ponto kW05L03P12[] = {
    {0, 0}, {1.5f, 0}, {1.5754709f, 0},
};
constexpr Ponto kW05L03P13[] = {
    {0, 0}, {1.5f, 0}, {1.1862117f, 0},
};
constexpr Ponto kW05L03P14[] = {
    {0, 0}, {1.5f, 0}, {1.268058f, 0}, {1, 0},
    {1.5f, 0.7380945f}, {0.3f, 0},
};
constexpr Ponto kW05L03P15[] = {
    {3.1935887f, -0.32920483f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L03P16[] = {
    {0, 0}, {1.1024973f, 0},
};
constexpr Ponto kW05L03P17[] = {
    {0, 0}, {1.5f, 0}, {0.8672865f, 0},
};
constexpr Ponto kW05L03P18[] = {
    {0, 0}, {10, 0},
};
// All four curves of this level are dips, with negative first radii between -2.58 and -3.25. Three
// of them follow the lists kW05L03P12, kW05L03P13 and kW05L03P16 that are, or end with, plain
// level planks. The three jumps get the same landing steps, but not the same foot: 0.29, 0.29 and
// 0.32, the last one at pi / 18, where 26.2 degrees hold two parts.
constexpr LevelStep kW05L03[] = {
    polyline(kW05L03P1),
    mode(1),
    append(kW05L03P2),
    append(kW05L03P3),
    mode(0),
    append(kW05L03P4),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW05L03P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L03P6),
    arc(10, {0, 0}, {1, 0}, -3.2510076f, pi(-0.2504027108884672)),
    ellipse({0, 0}, {0.76049805f, -0.6493402f}, 8.127519f, pi(0.44990971220009346), 1.1741531f),
    arc(10, {0, 0}, {0.7459113f, 0.6660453f}, -3.2510076f, pi(-0.23201427686906298)),
    append(kW05L03P7),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW05L03P8),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L03P9),
    mode(1),
    append(kW05L03P10),
    append(kW05L03P11),
    mode(0),
    append(kW05L03P12),
    arc(10, {0, 0}, {1, 0}, -3.028633f, pi(-0.25324635759088865)),
    ellipse({0, 0}, {0.79867053f, -0.6017685f}, 7.571583f, pi(0.411074039030169), 1.3545572f),
    arc(10, {0, 0}, {0.7377916f, 0.67502856f}, -3.028633f, pi(-0.23586871076655636)),
    append(kW05L03P13),
    arc(10, {0, 0}, {1, 0}, -2.583326f, pi(-0.2438932451531568)),
    ellipse({0, 0}, {0.7967961f, -0.6042483f}, 6.458315f, pi(0.4130529751373761), 1.2690066f),
    arc(10, {0, 0}, {0.75727046f, 0.6531014f}, -2.583326f, pi(-0.22653246773867322)),
    append(kW05L03P14),
    rounding(5, 0.32f, pi(1, 18)),
    append(kW05L03P15),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L03P16),
    arc(10, {0, 0}, {1, 0}, -3.0638633f, pi(-0.2472832783390889)),
    ellipse({0, 0}, {0.762069f, -0.64749587f}, 7.659658f, pi(0.44836739517596125), 1.1570275f),
    arc(10, {0, 0}, {0.752263f, 0.65886295f}, -3.0638633f, pi(-0.22896227840684216)),
    append(kW05L03P17),
    append(kW05L03P18),
};

constexpr Ponto kW05L04P1[] = {
    {2, 0}, {3.4001086f, 0},
};
constexpr Ponto kW05L04P2[] = {
    {0, 0}, {1.5f, 0}, {0.9096662f, 0}, {1, 0},
    {1.5f, 0.671466f}, {0.3f, 0},
};
constexpr Ponto kW05L04P3[] = {
    {2.973873f, -0.4433298f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L04P4[] = {
    {0, 0}, {1.3378012f, 0}, {1, 0},
};
constexpr Ponto kW05L04P5[] = {
    {0, 0}, {3.379458f, 0},
};
constexpr Ponto kW05L04P6[] = {
    {1.4422555f, 0}, {2.8331888f, 0},
};
constexpr Ponto kW05L04P7[] = {
    {0, 0}, {1.5f, 0}, {1.6181571f, 0}, {1, 0},
};
constexpr Ponto kW05L04P8[] = {
    {0, 0}, {2.322631f, 0},
};
constexpr Ponto kW05L04P9[] = {
    {1.7364323f, 0}, {3.429978f, 0},
};
constexpr Ponto kW05L04P10[] = {
    {0, 0}, {1.5f, 0}, {1.8584609f, 0},
};
constexpr Ponto kW05L04P11[] = {
    {0, 0}, {1.5f, 0}, {1.3575281f, 0}, {1, 0},
};
constexpr Ponto kW05L04P12[] = {
    {0, 0}, {2.574183f, 0},
};
constexpr Ponto kW05L04P13[] = {
    {1.500714f, 0}, {2.532766f, 0},
};
constexpr Ponto kW05L04P14[] = {
    {0, 0}, {1.5f, 0}, {1.7338667f, 0},
};
constexpr Ponto kW05L04P15[] = {
    {0, 0}, {10, 0},
};
// Begins with a dip and ends with a hill, and has one jump and three gaps in mode 1 between and
// after them. The gaps are 1.44, 1.74 and 1.50 wide. When a gap follows another at once, as after
// kW05L04P7, the list between them is laid in mode 0, so mode(0) and mode(1) still stand there on
// both sides of a single append.
constexpr LevelStep kW05L04[] = {
    polyline(kW05L04P1),
    arc(10, {0, 0}, {1, 0}, -3.052143f, pi(-0.23013120029223016)),
    ellipse({0, 0}, {0.8006323f, -0.599156f}, 7.6303577f, pi(0.408994178422872), 1.1790569f),
    arc(10, {0, 0}, {0.78420866f, 0.62049717f}, -3.052143f, pi(-0.21306916954290567)),
    append(kW05L04P2),
    rounding(5, 0.35f, pi(1, 21)),
    append(kW05L04P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L04P4),
    mode(1),
    append(kW05L04P5),
    append(kW05L04P6),
    mode(0),
    append(kW05L04P7),
    mode(1),
    append(kW05L04P8),
    append(kW05L04P9),
    mode(0),
    append(kW05L04P10),
    arc(10, {0, 0}, {1, 0}, 2.69601f, pi(0.248804263278415)),
    ellipse({0, 0}, {0.7991512f, 0.60113007f}, -6.7400255f, pi(-0.41056529528876656), 1.3194641f),
    arc(10, {0, 0}, {0.74706537f, -0.6647506f}, 2.69601f, pi(0.23146218299198554)),
    append(kW05L04P11),
    mode(1),
    append(kW05L04P12),
    append(kW05L04P13),
    mode(0),
    append(kW05L04P14),
    append(kW05L04P15),
};

constexpr Ponto kW05L05P1[] = {
    {2, 0}, {3.9832213f, 0},
};
constexpr Ponto kW05L05P2[] = {
    {0, 0}, {1.5f, 0}, {1.4630316f, 0}, {1, 0},
    {1.5f, 0.6731774f}, {0.3f, 0},
};
// Far and low at the same time: 3.26 across and 0.532 down from a lip 0.673 high. With the slope
// the track ends 0.359 lower than before the ramp, more than the 0.270 of the other jump in this
// level.
constexpr Ponto kW05L05P3[] = {
    {3.2575436f, -0.53219557f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L05P4[] = {
    {0, 0}, {1.9592487f, 0}, {1, 0},
};
constexpr Ponto kW05L05P5[] = {
    {0, 0}, {3.3744729f, 0},
};
constexpr Ponto kW05L05P6[] = {
    {1.5407133f, 0}, {2.666743f, 0},
};
constexpr Ponto kW05L05P7[] = {
    {0, 0}, {1.5f, 0}, {0.8245303f, 0}, {1, 0},
};
constexpr Ponto kW05L05P8[] = {
    {0, 0}, {2.2920914f, 0},
};
constexpr Ponto kW05L05P9[] = {
    {1.7003344f, 0}, {2.5788748f, 0},
};
constexpr Ponto kW05L05P10[] = {
    {0, 0}, {1.5f, 0}, {0.8139833f, 0}, {1, 0},
};
constexpr Ponto kW05L05P11[] = {
    {0, 0}, {3.3169649f, 0},
};
constexpr Ponto kW05L05P12[] = {
    {1.8026252f, 0}, {3.3281107f, 0},
};
constexpr Ponto kW05L05P13[] = {
    {0, 0}, {1.5f, 0}, {0.8451396f, 0}, {1, 0},
    {1.5f, 0.66309196f}, {0.3f, 0},
};
constexpr Ponto kW05L05P14[] = {
    {2.8695648f, -0.4331625f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L05P15[] = {
    {0, 0}, {1.138498f, 0},
};
constexpr Ponto kW05L05P16[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW05L05[] = {
    polyline(kW05L05P1),
    arc(10, {0, 0}, {1, 0}, -2.656212f, pi(-0.2583496062127087)),
    ellipse({0, 0}, {0.8022016f, -0.5970532f}, 6.64053f, pi(0.40732375227316936), 1.4160057f),
    arc(10, {0, 0}, {0.72670215f, 0.6869527f}, -2.656212f, pi(-0.24105204958121287)),
    append(kW05L05P2),
    rounding(5, 0.35f, pi(1, 21)),
    append(kW05L05P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L05P4),
    mode(1),
    append(kW05L05P5),
    append(kW05L05P6),
    mode(0),
    append(kW05L05P7),
    mode(1),
    append(kW05L05P8),
    append(kW05L05P9),
    mode(0),
    append(kW05L05P10),
    mode(1),
    append(kW05L05P11),
    append(kW05L05P12),
    mode(0),
    append(kW05L05P13),
    rounding(5, 0.35f, pi(1, 21)),
    append(kW05L05P14),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L05P15),
    append(kW05L05P16),
};

constexpr Ponto kW05L06P1[] = {
    {2, 0}, {4.1788845f, 0},
};
constexpr Ponto kW05L06P2[] = {
    {0, 0}, {1.5f, 0}, {1.078978f, 0}, {1, 0},
};
constexpr Ponto kW05L06P3[] = {
    {0, 0}, {2.5273743f, 0},
};
constexpr Ponto kW05L06P4[] = {
    {1.6495543f, 0}, {2.687651f, 0},
};
constexpr Ponto kW05L06P5[] = {
    {0, 0}, {1.5f, 0}, {1.2447885f, 0}, {1, 0},
};
constexpr Ponto kW05L06P6[] = {
    {0, 0}, {2.3008873f, 0},
};
constexpr Ponto kW05L06P7[] = {
    {1.7770824f, 0}, {2.0429265f, 0},
};
constexpr Ponto kW05L06P8[] = {
    {0, 0}, {1.5f, 0}, {1.775801f, 0},
};
constexpr Ponto kW05L06P9[] = {
    {0, 0}, {1.5f, 0}, {1.05595f, 0},
};
constexpr Ponto kW05L06P10[] = {
    {0, 0}, {10, 0},
};
// The shortest level of world 5: a hill, two gaps in mode 1, a dip and the finish. There is no
// jump and no bump, so no rounding appears and all lists are level. Only the curves leave the
// starting height on the way, and the gaps are 1.65 and 1.78 wide.
constexpr LevelStep kW05L06[] = {
    polyline(kW05L06P1),
    arc(10, {0, 0}, {1, 0}, 2.8860312f, pi(0.24714405507384013)),
    ellipse({0, 0}, {0.8041573f, 0.59441656f}, -7.215078f, pi(-0.4052338940464918), 1.3287905f),
    arc(10, {0, 0}, {0.750234f, -0.6611724f}, 2.8860312f, pi(0.2299408259303011)),
    append(kW05L06P2),
    mode(1),
    append(kW05L06P3),
    append(kW05L06P4),
    mode(0),
    append(kW05L06P5),
    mode(1),
    append(kW05L06P6),
    append(kW05L06P7),
    mode(0),
    append(kW05L06P8),
    arc(10, {0, 0}, {1, 0}, -3.4608788f, pi(-0.2458820251925074)),
    ellipse({0, 0}, {0.79692805f, -0.60407424f}, 8.652197f, pi(0.41291391909456227), 1.2855549f),
    arc(10, {0, 0}, {0.753207f, 0.6577835f}, -3.4608788f, pi(-0.22850582692722374)),
    append(kW05L06P9),
    append(kW05L06P10),
};

constexpr Ponto kW05L07P1[] = {
    {2, 0}, {4.3352356f, 0},
};
constexpr Ponto kW05L07P2[] = {
    {0, 0}, {1.5f, 0}, {1.1754886f, 0},
};
constexpr Ponto kW05L07P3[] = {
    {0, 0}, {1.5f, 0}, {1.2166215f, 0},
};
constexpr Ponto kW05L07P4[] = {
    {0, 0}, {1.5f, 0}, {1.2941337f, 0}, {1, 0},
};
constexpr Ponto kW05L07P5[] = {
    {0, 0}, {2.6450527f, 0},
};
constexpr Ponto kW05L07P6[] = {
    {1.762677f, 0}, {3.2047348f, 0},
};
constexpr Ponto kW05L07P7[] = {
    {0, 0}, {1.5f, 0}, {1.1578431f, 0}, {1, 0},
};
constexpr Ponto kW05L07P8[] = {
    {0, 0}, {3.0665123f, 0},
};
constexpr Ponto kW05L07P9[] = {
    {1.557852f, 0}, {2.570535f, 0},
};
constexpr Ponto kW05L07P10[] = {
    {0, 0}, {1.5f, 0}, {1.8736086f, 0}, {1, 0},
};
constexpr Ponto kW05L07P11[] = {
    {0, 0}, {2.4229019f, 0},
};
constexpr Ponto kW05L07P12[] = {
    {1.589321f, 0}, {2.0729418f, 0},
};
constexpr Ponto kW05L07P13[] = {
    {0, 0}, {1.5f, 0}, {1.5217787f, 0}, {1, 0},
};
constexpr Ponto kW05L07P14[] = {
    {0, 0}, {2.9715137f, 0},
};
constexpr Ponto kW05L07P15[] = {
    {1.5193322f, 0}, {2.7601314f, 0},
};
constexpr Ponto kW05L07P16[] = {
    {0, 0}, {1.5f, 0}, {1.0280087f, 0}, {1, 0},
    {1.5f, 0.957219f}, {0.3f, 0},
};
constexpr Ponto kW05L07P17[] = {
    {3.2658474f, -0.72423023f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L07P18[] = {
    {0, 0}, {1.1192881f, 0}, {1, 0},
};
constexpr Ponto kW05L07P19[] = {
    {0, 0}, {3.2709076f, 0},
};
constexpr Ponto kW05L07P20[] = {
    {1.5883592f, 0}, {2.9612498f, 0},
};
constexpr Ponto kW05L07P21[] = {
    {0, 0}, {1.5f, 0}, {1.7732787f, 0}, {1, 0},
};
constexpr Ponto kW05L07P22[] = {
    {0, 0}, {2.3607376f, 0},
};
constexpr Ponto kW05L07P23[] = {
    {1.4669107f, 0}, {2.6973462f, 0},
};
constexpr Ponto kW05L07P24[] = {
    {0, 0}, {1.5f, 0}, {1.5311043f, 0},
};
constexpr Ponto kW05L07P25[] = {
    {0, 0}, {10, 0},
};
// A hill and two dips come one after the other at the start, then six gaps in mode 1 with one jump
// among them. The ramp of kW05L07P16 rises 0.957 over 1.5, or 32.5 degrees, and its foot has a
// radius of 0.25. The three curves are also the steepest of the world one by one: 45.8, 47.4 and
// 49 degrees for the first arc. Only level lists of 1.5 and about 1.2 separate them.
constexpr LevelStep kW05L07[] = {
    polyline(kW05L07P1),
    arc(10, {0, 0}, {1, 0}, 3.21738f, pi(0.25435760127494955)),
    ellipse({0, 0}, {0.7990055f, 0.60132366f}, -8.04345f, pi(-0.4107195277548952), 1.3656323f),
    arc(10, {0, 0}, {0.7354202f, -0.67761135f}, 3.21738f, pi(0.23698480323311716)),
    append(kW05L07P2),
    arc(10, {0, 0}, {1, 0}, -3.3880465f, pi(-0.26327637062607945)),
    ellipse({0, 0}, {0.7917263f, -0.61087596f}, 8.470117f, pi(0.4183652028600279), 1.4089385f),
    arc(10, {0, 0}, {0.71655965f, 0.69752586f}, -3.3880465f, pi(-0.24571575909788784)),
    append(kW05L07P3),
    arc(10, {0, 0}, {1, 0}, -3.049044f, pi(-0.27223754847549514)),
    ellipse({0, 0}, {0.76712966f, -0.6414921f}, 7.62261f, pi(0.4433685860434099), 1.3758042f),
    arc(10, {0, 0}, {0.6980095f, 0.7160885f}, -3.049044f, pi(-0.25406930711375936)),
    append(kW05L07P4),
    mode(1),
    append(kW05L07P5),
    append(kW05L07P6),
    mode(0),
    append(kW05L07P7),
    mode(1),
    append(kW05L07P8),
    append(kW05L07P9),
    mode(0),
    append(kW05L07P10),
    mode(1),
    append(kW05L07P11),
    append(kW05L07P12),
    mode(0),
    append(kW05L07P13),
    mode(1),
    append(kW05L07P14),
    append(kW05L07P15),
    mode(0),
    append(kW05L07P16),
    rounding(5, 0.25f, pi(1, 21)),
    append(kW05L07P17),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L07P18),
    mode(1),
    append(kW05L07P19),
    append(kW05L07P20),
    mode(0),
    append(kW05L07P21),
    mode(1),
    append(kW05L07P22),
    append(kW05L07P23),
    mode(0),
    append(kW05L07P24),
    append(kW05L07P25),
};

constexpr Ponto kW05L08P1[] = {
    {2, 0}, {4.028286f, 0},
};
constexpr Ponto kW05L08P2[] = {
    {0, 0}, {1.5f, 0}, {0.89424664f, 0}, {1, 0},
    {1.5f, 0.89309263f}, {0.3f, 0},
};
// The widest landing of this world, 3.91 from the lip and 0.527 below it. The ramp in front rises
// by 0.893. The distance is in the first pair alone, so making the jump easier means lowering this
// one number, which also moves the rest of the level to the left.
constexpr Ponto kW05L08P3[] = {
    {3.911935f, -0.52658916f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L08P4[] = {
    {0, 0}, {1.8233843f, 0}, {1, 0},
};
constexpr Ponto kW05L08P5[] = {
    {0, 0}, {3.0013227f, 0},
};
constexpr Ponto kW05L08P6[] = {
    {1.7696887f, 0}, {2.7733896f, 0},
};
constexpr Ponto kW05L08P7[] = {
    {0, 0}, {1.5f, 0}, {1.7681842f, 0}, {1, 0},
};
constexpr Ponto kW05L08P8[] = {
    {0, 0}, {3.0623074f, 0},
};
constexpr Ponto kW05L08P9[] = {
    {1.5551599f, 0}, {3.061341f, 0},
};
constexpr Ponto kW05L08P10[] = {
    {0, 0}, {1.5f, 0}, {1.2086147f, 0},
};
constexpr Ponto kW05L08P11[] = {
    {0, 0}, {1.5f, 0}, {1.7753518f, 0}, {1, 0},
};
constexpr Ponto kW05L08P12[] = {
    {0, 0}, {2.2817361f, 0},
};
constexpr Ponto kW05L08P13[] = {
    {1.5911391f, 0}, {3.1918633f, 0},
};
// Ends in the highest ramp of the world, 0.977 over 1.5, which is 33.1 degrees. The list starts
// with the 1.5 behind a gap and has just 0.87 + 1 level after that before the foot of the ramp.
constexpr Ponto kW05L08P14[] = {
    {0, 0}, {1.5f, 0}, {0.86739635f, 0}, {1, 0},
    {1.5f, 0.97723275f}, {0.3f, 0},
};
constexpr Ponto kW05L08P15[] = {
    {3.6808858f, -0.7991393f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW05L08P16[] = {
    {0, 0}, {1.2177174f, 0}, {1, 0},
};
constexpr Ponto kW05L08P17[] = {
    {0, 0}, {2.932718f, 0},
};
constexpr Ponto kW05L08P18[] = {
    {1.53043f, 0}, {3.0201385f, 0},
};
constexpr Ponto kW05L08P19[] = {
    {0, 0}, {1.5f, 0}, {1.1813f, 0},
};
constexpr Ponto kW05L08P20[] = {
    {0, 0}, {10, 0},
};
// Two dips, two jumps and four gaps in mode 1. The second jump rises 0.977, lands 0.799 lower and
// slopes down by 0.5, a loss of 0.322; the first loses 0.133. The radius at the foot of the ramps
// is 0.27 for a height of 0.893 and 0.25 for 0.977. In both curves the last arc has the radius of
// the first, and the ellipse between them has it 2.5 times with the other sign.
constexpr LevelStep kW05L08[] = {
    polyline(kW05L08P1),
    arc(10, {0, 0}, {1, 0}, -3.5482848f, pi(-0.2641714796860449)),
    ellipse({0, 0}, {0.7649903f, -0.6440417f}, 8.870711f, pi(0.4454873962990421), 1.2985648f),
    arc(10, {0, 0}, {0.71617675f, 0.69791895f}, -3.5482848f, pi(-0.24589043210371453)),
    append(kW05L08P2),
    rounding(5, 0.27f, pi(1, 21)),
    append(kW05L08P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L08P4),
    mode(1),
    append(kW05L08P5),
    append(kW05L08P6),
    mode(0),
    append(kW05L08P7),
    mode(1),
    append(kW05L08P8),
    append(kW05L08P9),
    mode(0),
    append(kW05L08P10),
    arc(10, {0, 0}, {1, 0}, -3.1698575f, pi(-0.2479111092626008)),
    ellipse({0, 0}, {0.80438244f, -0.59411186f}, 7.924644f, pi(0.40499270277172617), 1.3362697f),
    arc(10, {0, 0}, {0.74863875f, 0.6629781f}, -3.1698575f, pi(-0.23070777564337425)),
    append(kW05L08P11),
    mode(1),
    append(kW05L08P12),
    append(kW05L08P13),
    mode(0),
    append(kW05L08P14),
    rounding(5, 0.25f, pi(1, 21)),
    append(kW05L08P15),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW05L08P16),
    mode(1),
    append(kW05L08P17),
    append(kW05L08P18),
    mode(0),
    append(kW05L08P19),
    append(kW05L08P20),
};

constexpr Ponto kW06L01P1[] = {
    {-0.5f, 0}, {3.0636613f, 0}, {1.2493877f, 0.58663845f}, {1.2493877f, -0.58663845f},
    {1.8067287f, 0}, {0.9332935f, 0.51927567f}, {0.9332935f, -0.51927567f}, {1.9065076f, 0},
    {1.104436f, 0.45102963f}, {1.104436f, -0.45102963f}, {1.2886788f, 0},
};
constexpr Ponto kW06L01P2[] = {
    {0, 0}, {1.384228f, 0}, {1, 0}, {1.5f, 0.7343779f},
    {0.3f, 0},
};
constexpr Ponto kW06L01P3[] = {
    {2.1493504f, -0.3101594f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L01P4[] = {
    {0, 0}, {1.8339735f, 0}, {1, 0},
};
// A drop and a jump in one list: 1.58 down after 0.4, 3 + 1.37 + 1 level, and a ramp of 0.710. The
// height gained on the ramp is less than half of what the drop takes away.
constexpr Ponto kW06L01P5[] = {
    {0.4f, -1.5802989f}, {3, 0}, {1.3717663f, 0}, {1, 0},
    {1.5f, 0.71015775f}, {0.3f, 0},
};
constexpr Ponto kW06L01P6[] = {
    {2.1307068f, -0.34126878f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L01P7[] = {
    {0, 0}, {1.9108311f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L01P8[] = {
    {1.7039586f, 0}, {3, 0}, {1.5717981f, 0}, {1.1807445f, 0.58708054f},
    {1.1807445f, -0.58708054f}, {1.3772138f, 0}, {1.1026162f, 0.48325235f}, {1.1026162f, -0.48325235f},
    {2.161785f, 0}, {1.1244563f, 0.5443211f}, {1.1244563f, -0.5443211f}, {1.6696486f, 0},
};
constexpr Ponto kW06L01P9[] = {
    {0, 0}, {1.1106964f, 0}, {1, 0}, {1.5f, 0.62140626f},
    {0.3f, 0},
};
constexpr Ponto kW06L01P10[] = {
    {2.5972743f, -0.44561154f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L01P11[] = {
    {0, 0}, {1.2765695f, 0}, {1.1251974f, 0.48592952f}, {1.1251974f, -0.48592952f},
    {1.5110034f, 0}, {0.9443816f, 0.55723196f}, {0.9443816f, -0.55723196f}, {1.2479571f, 0},
    {1.3759536f, 0.487223f}, {1.3759536f, -0.487223f}, {1.7317374f, 0},
};
constexpr Ponto kW06L01P12[] = {
    {0, 0}, {1.0136598f, 0},
};
constexpr Ponto kW06L01P13[] = {
    {0, 0}, {10, 0},
};
// No curves here, so the height can be followed through the lists: the jumps lose 0.076, 0.131 and
// 0.324, the drop takes 1.580, and the finish lies 2.111 below the start. The bumps of kW06L01P1
// add 4 + 6 + 4 planks, which gives 10 + 14 = 24. Its second pass works at pi / 24, a finer angle
// than the first, and the two bump lists after it use pi / 30 and pi / 22 there.
constexpr LevelStep kW06L01[] = {
    polyline(kW06L01P1),
    rounding(10, 0.47f, pi(1, 21)),
    rounding(24, -0.47f, pi(-1, 24)),
    append(kW06L01P2),
    rounding(4, 0.32f, pi(1, 18)),
    append(kW06L01P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L01P4),
    append(kW06L01P5),
    rounding(5, 0.33f, pi(1, 21)),
    append(kW06L01P6),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L01P7),
    append(kW06L01P8),
    rounding(11, 0.6f, pi(1, 18)),
    rounding(23, -0.6f, pi(-1, 30)),
    append(kW06L01P9),
    rounding(4, 0.37f, pi(1, 21)),
    append(kW06L01P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L01P11),
    rounding(10, 0.46f, pi(1, 21)),
    rounding(24, -0.46f, pi(-1, 22)),
    append(kW06L01P12),
    append(kW06L01P13),
};

constexpr Ponto kW06L02P1[] = {
    {-0.5f, 0}, {4.3160295f, 0},
};
constexpr Ponto kW06L02P2[] = {
    {0, 0}, {1.5f, 0}, {0.8138265f, 0}, {1, 0},
};
constexpr Ponto kW06L02P3[] = {
    {0.4f, -1.5307158f}, {3, 0}, {1.6145343f, 0}, {1, 0},
    {1.5f, 0.6165934f}, {0.3f, 0},
};
constexpr Ponto kW06L02P4[] = {
    {2.4443545f, -0.5083384f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L02P5[] = {
    {0, 0}, {0.8111228f, 0}, {1, 0},
};
// The second drop with a jump in the same list, 1.31 deep with a ramp of 0.642. In kW06L02P3 the
// drop is 1.53 and the ramp 0.617. Both have five planks, so the steps after them differ only in
// the radius, 0.37 there and 0.36 here.
constexpr Ponto kW06L02P6[] = {
    {0.4f, -1.3053046f}, {3, 0}, {1.9106296f, 0}, {1, 0},
    {1.5f, 0.64158106f}, {0.3f, 0},
};
constexpr Ponto kW06L02P7[] = {
    {2.5450022f, -0.36689273f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L02P8[] = {
    {0, 0}, {1.2754532f, 0},
};
constexpr Ponto kW06L02P9[] = {
    {0, 0}, {1.5f, 0}, {0.8892084f, 0},
};
constexpr Ponto kW06L02P10[] = {
    {0, 0}, {1.5f, 0}, {1.4965881f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L02P11[] = {
    {1.7804273f, 0}, {3, 0}, {1.9622755f, 0},
};
constexpr Ponto kW06L02P12[] = {
    {0, 0}, {10, 0},
};
// A hill, two lists with a drop and a jump each, and two more hills. The landing steps after both
// jumps are the same, and so is the form of the three hills, with ellipses of -6.28, -6.14 and
// -8.28. The last hill has the largest radius, 3.31, and so it is also the longest. The one level
// gap, 1.78 wide, comes after it and right before the finish.
constexpr LevelStep kW06L02[] = {
    polyline(kW06L02P1),
    arc(10, {0, 0}, {1, 0}, 2.5138617f, pi(0.24328841932767234)),
    ellipse({0, 0}, {0.8125271f, 0.58292335f}, -6.2846537f, pi(-0.3961824446437089), 1.3363085f),
    arc(10, {0, 0}, {0.75769013f, -0.6526145f}, 2.5138617f, pi(0.22632784579864715)),
    append(kW06L02P2),
    append(kW06L02P3),
    rounding(5, 0.37f, pi(1, 21)),
    append(kW06L02P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L02P5),
    append(kW06L02P6),
    rounding(5, 0.36f, pi(1, 21)),
    append(kW06L02P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L02P8),
    arc(10, {0, 0}, {1, 0}, 2.4561815f, pi(0.22699476042371342)),
    ellipse({0, 0}, {0.800443f, 0.5994089f}, -6.1404543f, pi(-0.40919528357123086), 1.1550794f),
    arc(10, {0, 0}, {0.7901716f, -0.61288565f}, 2.4561815f, pi(0.20999136945884736)),
    append(kW06L02P9),
    arc(10, {0, 0}, {1, 0}, 3.310113f, pi(0.24258175159080267)),
    ellipse({0, 0}, {0.8089221f, 0.58791584f}, -8.275282f, pi(-0.4001027713025999), 1.3132325f),
    arc(10, {0, 0}, {0.7593038f, -0.6507363f}, 3.310113f, pi(0.22553964942338292)),
    append(kW06L02P10),
    append(kW06L02P11),
    append(kW06L02P12),
};

constexpr Ponto kW06L03P1[] = {
    {-0.5f, 0}, {3.814236f, 0}, {1, 0},
};
constexpr Ponto kW06L03P2[] = {
    {0.4f, -1.8632333f}, {3, 0}, {0.9780935f, 0}, {1, 0},
    {1.5f, 0.58584595f}, {0.3f, 0},
};
constexpr Ponto kW06L03P3[] = {
    {2.9267695f, -0.29950503f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L03P4[] = {
    {0, 0}, {1.143453f, 0}, {1, 0},
};
// A drop of 1.56 followed by the highest ramp of this level, 0.757 over 1.5. Between them lie 3 +
// 0.99 + 1 of level track, a run-up of almost 5 for a jump whose landing is 3.12 away.
constexpr Ponto kW06L03P5[] = {
    {0.4f, -1.5610892f}, {3, 0}, {0.9894699f, 0}, {1, 0},
    {1.5f, 0.7567879f}, {0.3f, 0},
};
constexpr Ponto kW06L03P6[] = {
    {3.1248336f, -0.5924814f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L03P7[] = {
    {0, 0}, {1.6631222f, 0},
};
// Three bumps after a hill, behind 1.5 + 1.68 of level track. The middle one is the highest,
// 0.638, and the steepest with 27.6 degrees, so its feet hold three parts of pi / 21 and the
// others two: 11 + 14 = 25 planks for the second pass.
constexpr Ponto kW06L03P8[] = {
    {0, 0}, {1.5f, 0}, {1.6811811f, 0}, {1.305053f, 0.4850384f},
    {1.305053f, -0.4850384f}, {1.4265174f, 0}, {1.2231427f, 0.63825774f}, {1.2231427f, -0.63825774f},
    {1.8742888f, 0}, {1.2994502f, 0.5312779f}, {1.2994502f, -0.5312779f}, {1.8702811f, 0},
};
constexpr Ponto kW06L03P9[] = {
    {0, 0}, {1.4349041f, 0}, {1, 0}, {1.5f, 0.623243f},
    {0.3f, 0},
};
constexpr Ponto kW06L03P10[] = {
    {3.3709626f, -0.41922745f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L03P11[] = {
    {0, 0}, {1.3152217f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L03P12[] = {
    {1.5533586f, 0}, {3, 0}, {1.1813478f, 0},
};
constexpr Ponto kW06L03P13[] = {
    {0, 0}, {1.5f, 0}, {1.2271659f, 0},
};
constexpr Ponto kW06L03P14[] = {
    {0, 0}, {10, 0},
};
// Drops and jumps make the first half, a hill, bumps, a jump and another hill the second. The
// landings are wide, 2.93, 3.12 and 3.37. In parts of pi / 18, the foot of the ramp after
// kW06L03P5, 26.8 degrees, holds two parts; the other two ramps are flatter and are rounded at pi
// / 21. The last hill stands behind a gap of 1.55 with 3 + 1.18 of ground before it.
constexpr LevelStep kW06L03[] = {
    polyline(kW06L03P1),
    append(kW06L03P2),
    rounding(5, 0.39f, pi(1, 21)),
    append(kW06L03P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L03P4),
    append(kW06L03P5),
    rounding(5, 0.31f, pi(1, 18)),
    append(kW06L03P6),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L03P7),
    arc(10, {0, 0}, {1, 0}, 2.6439302f, pi(0.25119325285155053)),
    ellipse({0, 0}, {0.79875237f, 0.6016599f}, -6.609825f, pi(-0.4109874570130122), 1.3375722f),
    arc(10, {0, 0}, {0.7421066f, -0.6702819f}, 2.6439302f, pi(0.23382679179764954)),
    append(kW06L03P8),
    rounding(11, 0.6f, pi(1, 21)),
    rounding(25, -0.6f, pi(-1, 19)),
    append(kW06L03P9),
    rounding(4, 0.37f, pi(1, 21)),
    append(kW06L03P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L03P11),
    append(kW06L03P12),
    arc(10, {0, 0}, {1, 0}, 3.1948133f, pi(0.2360401583046353)),
    ellipse({0, 0}, {0.78392375f, 0.6208571f}, -7.987033f, pi(-0.426430595887995), 1.1564857f),
    arc(10, {0, 0}, {0.7736114f, -0.63366026f}, 3.1948133f, pi(0.21844827344229586)),
    append(kW06L03P13),
    append(kW06L03P14),
};

constexpr Ponto kW06L04P1[] = {
    {-0.5f, 0}, {3.6895385f, 0}, {1, 0}, {1.5f, 0.73806065f},
    {0.3f, 0},
};
constexpr Ponto kW06L04P2[] = {
    {3.2625864f, -0.60218495f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L04P3[] = {
    {0, 0}, {1.6120102f, 0}, {1, 0},
};
// The ramp of 0.887 over 1.5 is the steepest in this level, 30.6 degrees, and comes 5.64 after a
// drop of 1.90. Its landing is only 2.44 away but 0.665 lower, against 3.26 and 0.602 for the
// first jump.
constexpr Ponto kW06L04P4[] = {
    {0.4f, -1.8973373f}, {3, 0}, {1.6385769f, 0}, {1, 0},
    {1.5f, 0.88702834f}, {0.3f, 0},
};
constexpr Ponto kW06L04P5[] = {
    {2.4382138f, -0.6649646f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L04P6[] = {
    {0, 0}, {1.716367f, 0}, {1, 0},
};
constexpr Ponto kW06L04P7[] = {
    {0.4f, -1.5317626f}, {3, 0}, {1.9999844f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L04P8[] = {
    {1.669051f, 0}, {3, 0}, {1.2116861f, 0}, {1, 0},
};
constexpr Ponto kW06L04P9[] = {
    {0.4f, -1.5724467f}, {3, 0}, {1.4022803f, 0}, {1.3533703f, 0.54375476f},
    {1.3533703f, -0.54375476f}, {2.0676587f, 0}, {1.2958466f, 0.6760562f}, {1.2958466f, -0.6760562f},
    {1.5089698f, 0},
};
constexpr Ponto kW06L04P10[] = {
    {0, 0}, {0.9295195f, 0}, {1, 0},
};
constexpr Ponto kW06L04P11[] = {
    {0.4f, -1.8517731f}, {3, 0}, {1.3924937f, 0},
};
constexpr Ponto kW06L04P12[] = {
    {0, 0}, {1.5f, 0}, {1.2219752f, 0},
};
constexpr Ponto kW06L04P13[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW06L04[] = {
    polyline(kW06L04P1),
    rounding(4, 0.32f, pi(1, 18)),
    append(kW06L04P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L04P3),
    append(kW06L04P4),
    rounding(5, 0.27f, pi(1, 21)),
    append(kW06L04P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L04P6),
    append(kW06L04P7),
    append(kW06L04P8),
    append(kW06L04P9),
    rounding(8, 0.6f, pi(1, 21)),
    rounding(18, -0.6f, pi(-1, 18)),
    append(kW06L04P10),
    append(kW06L04P11),
    arc(10, {0, 0}, {1, 0}, 3.4158332f, pi(0.2951833124681952)),
    ellipse({0, 0}, {0.72963554f, 0.6838362f}, -8.539583f, pi(-0.47937946772811346), 1.4227818f),
    arc(10, {0, 0}, {0.64623266f, -0.76314044f}, 3.4158332f, pi(0.2763435651146271)),
    append(kW06L04P12),
    append(kW06L04P13),
};

constexpr Ponto kW06L05P1[] = {
    {-0.5f, 0}, {3.1012034f, 0}, {1.17293f, 0.65449566f}, {1.17293f, -0.65449566f},
    {1.6976732f, 0},
};
constexpr Ponto kW06L05P2[] = {
    {0, 0}, {1.7459058f, 0}, {1, 0}, {1.5f, 0.84516037f},
    {0.3f, 0},
};
constexpr Ponto kW06L05P3[] = {
    {3.6609018f, -0.7574601f}, {2, -0.5f}, {2.5f, 0},
};
// Three bumps about as steep as they come in this table: 31.6, 34.4 and 25.4 degrees. Parts of pi
// / 19 fit in three, three and two times, so the six feet add 16 planks. With a radius of 0.46 the
// roundings still leave room on the planks of little more than 1.
constexpr Ponto kW06L05P4[] = {
    {0, 0}, {1.0653917f, 0}, {1.1551646f, 0.71089303f}, {1.1551646f, -0.71089303f},
    {1.4379731f, 0}, {1.0482819f, 0.71755576f}, {1.0482819f, -0.71755576f}, {1.6526039f, 0},
    {1.2853094f, 0.6097386f}, {1.2853094f, -0.6097386f}, {1.2524731f, 0},
};
constexpr Ponto kW06L05P5[] = {
    {0, 0}, {1.4140804f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L05P6[] = {
    {1.6173469f, 0}, {3, 0}, {1.5966175f, 0}, {1, 0},
    {1.5f, 0.6862674f}, {0.3f, 0},
};
constexpr Ponto kW06L05P7[] = {
    {2.5612478f, -0.5884113f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L05P8[] = {
    {0, 0}, {1.1881375f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L05P9[] = {
    {1.6691333f, 0}, {3, 0}, {1.9248894f, 0}, {1, 0},
    {1.5f, 0.6598964f}, {0.3f, 0},
};
constexpr Ponto kW06L05P10[] = {
    {2.7286556f, -0.43807417f}, {2, -0.5f}, {2.5f, 0},
};
// Another three steep bumps, 35.4, 30 and 28.3 degrees. They are rounded with parts of pi / 15, or
// 12 degrees, the coarsest angle of the table: the first foot holds 2.95 parts, which counts as
// two like the others, and 10 + 12 = 22.
constexpr Ponto kW06L05P11[] = {
    {0, 0}, {1.7747855f, 0}, {1.0109236f, 0.7194141f}, {1.0109236f, -0.7194141f},
    {1.5087885f, 0}, {1.2465341f, 0.7210881f}, {1.2465341f, -0.7210881f}, {1.6367068f, 0},
    {1.2225147f, 0.65945137f}, {1.2225147f, -0.65945137f}, {1.9832762f, 0},
};
constexpr Ponto kW06L05P12[] = {
    {0, 0}, {1.170251f, 0}, {1, 0},
};
constexpr Ponto kW06L05P13[] = {
    {0.4f, -1.5352198f}, {3, 0}, {1.171074f, 0}, {1, 0},
    {1.5f, 0.8685808f}, {0.3f, 0},
};
constexpr Ponto kW06L05P14[] = {
    {3.4605248f, -0.63814855f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L05P15[] = {
    {0, 0}, {1.8872957f, 0},
};
constexpr Ponto kW06L05P16[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW06L05[] = {
    polyline(kW06L05P1),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(10, -0.6f, pi(-1, 21)),
    append(kW06L05P2),
    rounding(4, 0.28f, pi(1, 21)),
    append(kW06L05P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L05P4),
    rounding(10, 0.46f, pi(1, 19)),
    rounding(26, -0.46f, pi(-1, 19)),
    append(kW06L05P5),
    append(kW06L05P6),
    rounding(5, 0.34f, pi(1, 21)),
    append(kW06L05P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L05P8),
    append(kW06L05P9),
    rounding(5, 0.35f, pi(1, 21)),
    append(kW06L05P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L05P11),
    rounding(10, 0.43f, pi(1, 15)),
    rounding(22, -0.43f, pi(-1, 20)),
    append(kW06L05P12),
    append(kW06L05P13),
    rounding(5, 0.27f, pi(1, 21)),
    append(kW06L05P14),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L05P15),
    append(kW06L05P16),
};

constexpr Ponto kW06L06P1[] = {
    {-0.5f, 0}, {3.562596f, 0},
};
// Two bumps after the first hill, 0.712 and 0.748 high. They rise at 29.2 and 31.7 degrees, three
// parts of pi / 21 at each foot, and so 8 planks become 20. The radius of 0.57 is just under the
// usual 0.6.
constexpr Ponto kW06L06P2[] = {
    {0, 0}, {1.5f, 0}, {1.9129995f, 0}, {1.2723129f, 0.71195346f},
    {1.2723129f, -0.71195346f}, {1.9122456f, 0}, {1.2111356f, 0.74814695f}, {1.2111356f, -0.74814695f},
    {1.5874442f, 0},
};
constexpr Ponto kW06L06P3[] = {
    {0, 0}, {1.9188756f, 0},
};
constexpr Ponto kW06L06P4[] = {
    {0, 0}, {1.5f, 0}, {1.4039662f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L06P5[] = {
    {1.7347271f, 0}, {3, 0}, {1.6125994f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L06P6[] = {
    {1.6393452f, 0}, {3, 0}, {1.5827618f, 0},
};
constexpr Ponto kW06L06P7[] = {
    {0, 0}, {1.5f, 0}, {1.1109045f, 0},
};
constexpr Ponto kW06L06P8[] = {
    {0, 0}, {10, 0},
};
// Three hills and two level gaps in a row, 1.73 and 1.64 wide. The first hill is steep, 52 degrees
// for its first arc and 48.5 for its last. The two steps after kW06L06P2 are the only roundings,
// since the other lists are level. The third hill begins after the second gap, where 3 + 1.58 of
// ground lies in front of it.
constexpr LevelStep kW06L06[] = {
    polyline(kW06L06P1),
    arc(10, {0, 0}, {1, 0}, 3.319418f, pi(0.2889972535002014)),
    ellipse({0, 0}, {0.71370745f, 0.7004439f}, -8.298545f, pi(-0.49402920811561446), 1.3050941f),
    arc(10, {0, 0}, {0.6624762f, -0.749083f}, 3.319418f, pi(0.2695055816009785)),
    append(kW06L06P2),
    rounding(8, 0.57f, pi(1, 21)),
    rounding(20, -0.57f, pi(-1, 21)),
    append(kW06L06P3),
    arc(10, {0, 0}, {1, 0}, 2.930092f, pi(0.2544069955303574)),
    ellipse({0, 0}, {0.79956746f, 0.6005763f}, -7.3252306f, pi(-0.4101242226670572), 1.3687184f),
    arc(10, {0, 0}, {0.73528475f, -0.6777583f}, 2.930092f, pi(0.2370484188799931)),
    append(kW06L06P4),
    append(kW06L06P5),
    append(kW06L06P6),
    arc(10, {0, 0}, {1, 0}, 3.1803212f, pi(0.2513477287968042)),
    ellipse({0, 0}, {0.8202924f, 0.57194436f}, -7.9508033f, pi(-0.38762138325331835), 1.4464139f),
    arc(10, {0, 0}, {0.7406516f, -0.67188925f}, 3.1803212f, pi(0.23451692030867957)),
    append(kW06L06P7),
    append(kW06L06P8),
};

constexpr Ponto kW06L07P1[] = {
    {-0.5f, 0}, {3.3839478f, 0},
};
constexpr Ponto kW06L07P2[] = {
    {0, 0}, {1.5f, 0}, {1.644558f, 0}, {1, 0},
    {1.5f, 0.96588296f}, {0.3f, 0},
};
// The landing of the highest jump so far: the lip is 0.966 up and this list starts 3.99 across and
// 0.785 below it. After the slope the track is 0.319 lower than before the ramp.
constexpr Ponto kW06L07P3[] = {
    {3.9915817f, -0.78500366f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L07P4[] = {
    {0, 0}, {1.8843359f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L07P5[] = {
    {1.7935704f, 0}, {3, 0}, {0.95939076f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L07P6[] = {
    {1.7472289f, 0}, {3, 0}, {1.6313652f, 0}, {1.0931646f, 0.6630039f},
    {1.0931646f, -0.6630039f}, {1.2284223f, 0},
};
constexpr Ponto kW06L07P7[] = {
    {0, 0}, {1.835156f, 0},
};
constexpr Ponto kW06L07P8[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW06L07[] = {
    polyline(kW06L07P1),
    arc(10, {0, 0}, {1, 0}, 3.3934684f, pi(0.27741132755708026)),
    ellipse({0, 0}, {0.74723834f, 0.66455615f}, -8.483671f, pi(-0.46275868323924446), 1.3368996f),
    arc(10, {0, 0}, {0.6874404f, -0.7262408f}, 3.3934684f, pi(0.25873425004077344)),
    append(kW06L07P2),
    rounding(5, 0.25f, pi(1, 21)),
    append(kW06L07P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L07P4),
    append(kW06L07P5),
    append(kW06L07P6),
    rounding(5, 0.52f, pi(1, 21)),
    rounding(11, -0.52f, pi(-1, 21)),
    append(kW06L07P7),
    append(kW06L07P8),
};

constexpr Ponto kW06L08P1[] = {
    {-0.5f, 0}, {3.0073173f, 0}, {1, 0}, {1.5f, 0.71345603f},
    {0.3f, 0},
};
// A wide landing, 4.10 from the lip, but only 0.310 lower. The ramp before it rises by 0.713, so
// the slope begins 0.404 above the ground before the jump and ends just 0.096 below it.
constexpr Ponto kW06L08P2[] = {
    {4.095538f, -0.3097076f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L08P3[] = {
    {0, 0}, {0.93592995f, 0}, {1, 0}, {1.5f, 0.7616777f},
    {0.3f, 0},
};
constexpr Ponto kW06L08P4[] = {
    {3.8486993f, -0.57709175f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW06L08P5[] = {
    {0, 0}, {1.1033875f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L08P6[] = {
    {1.799817f, 0}, {3, 0}, {1.8209308f, 0}, {1.5f, 0},
};
constexpr Ponto kW06L08P7[] = {
    {1.6318945f, 0}, {3, 0}, {1.0986451f, 0},
};
constexpr Ponto kW06L08P8[] = {
    {0, 0}, {1.5f, 0}, {1.1513164f, 0},
};
constexpr Ponto kW06L08P9[] = {
    {0, 0}, {10, 0},
};
// Two jumps with wide landings, 4.10 and 3.85 away, then two level gaps of 1.80 and 1.63 and one
// hill. The hill turns by 0.2965 half turns at first, 53.4 degrees, the steepest first arc of
// world 6. Its last arc starts at 50 degrees down, which gives the direction {0.643, -0.766}, more
// down than across.
constexpr LevelStep kW06L08[] = {
    polyline(kW06L08P1),
    rounding(4, 0.33f, pi(1, 21)),
    append(kW06L08P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L08P3),
    rounding(4, 0.31f, pi(1, 18)),
    append(kW06L08P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW06L08P5),
    append(kW06L08P6),
    append(kW06L08P7),
    arc(10, {0, 0}, {1, 0}, 3.6187508f, pi(0.29650461403466066)),
    ellipse({0, 0}, {0.72596383f, 0.6877329f}, -9.046877f, pi(-0.4827879170983858), 1.4198422f),
    arc(10, {0, 0}, {0.6432394f, -0.7656652f}, 3.6187508f, pi(0.2775900176915814)),
    append(kW06L08P8),
    append(kW06L08P9),
};

constexpr Ponto kW07L01P1[] = {
    {2, 0}, {3.8398197f, 0}, {1, 0}, {1.5f, 0.6640484f},
    {0.3f, 0},
};
constexpr Ponto kW07L01P2[] = {
    {2.2709227f, -0.23365943f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L01P3[] = {
    {0, 0}, {1.0003297f, 0}, {1.1701577f, 0.51091737f}, {1.1701577f, -0.51091737f},
    {1.4293567f, 0},
};
constexpr Ponto kW07L01P4[] = {
    {0, 0}, {1.21173f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L01P5[] = {
    {1.6791258f, 0}, {3, 0}, {1.5625054f, 0},
};
// Twelve waves of 0.3, six up and six down by 0.084, then 1.5 level. World 7 goes on with the rule
// of world 1, 0.003 more per level: 0.087 in level 2 and 0.099 in level 6.
constexpr Ponto kW07L01P6[] = {
    {0, 0}, {0.3f, 0.084f}, {0.3f, -0.084f}, {0.3f, 0.084f},
    {0.3f, -0.084f}, {0.3f, 0.084f}, {0.3f, -0.084f}, {0.3f, 0.084f},
    {0.3f, -0.084f}, {0.3f, 0.084f}, {0.3f, -0.084f}, {0.3f, 0.084f},
    {0.3f, -0.084f}, {1.5f, 0},
};
constexpr Ponto kW07L01P7[] = {
    {0, 0}, {0.94817245f, 0}, {1.5f, 0},
};
// Three bumps behind a gap of 1.34. Their slopes of 27.1, 23 and 27.5 degrees all hold two parts
// of pi / 18, so the rounding treats them alike and adds 12 planks to the 11 of the list.
constexpr Ponto kW07L01P8[] = {
    {1.3389008f, 0}, {3, 0}, {1.924003f, 0}, {0.9324002f, 0.4769775f},
    {0.9324002f, -0.4769775f}, {1.660685f, 0}, {1.286168f, 0.545945f}, {1.286168f, -0.545945f},
    {1.8808523f, 0}, {1.0640417f, 0.55369574f}, {1.0640417f, -0.55369574f}, {1.5663855f, 0},
};
constexpr Ponto kW07L01P9[] = {
    {0, 0}, {0.87180865f, 0},
};
constexpr Ponto kW07L01P10[] = {
    {0, 0}, {10, 0},
};
// A jump, a bump, a washboard, two gaps and three bumps, with nothing curved. The landing after
// the first ramp is near, 2.27 away and 0.234 lower, so the jump costs 0.070 of height, and that
// is the whole difference between start and finish. The washboard kW07L01P6 gets no rounding. The
// count 11 after kW07L01P8 ends at the gap that opens this list and leaves the waves further back
// untouched.
constexpr LevelStep kW07L01[] = {
    polyline(kW07L01P1),
    rounding(4, 0.35f, pi(1, 21)),
    append(kW07L01P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L01P3),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW07L01P4),
    append(kW07L01P5),
    append(kW07L01P6),
    append(kW07L01P7),
    append(kW07L01P8),
    rounding(11, 0.51f, pi(1, 18)),
    rounding(23, -0.51f, pi(-1, 21)),
    append(kW07L01P9),
    append(kW07L01P10),
};

constexpr Ponto kW07L02P1[] = {
    {2, 0}, {3.419779f, 0}, {1, 0}, {1.5f, 0.6919992f},
    {0.3f, 0},
};
constexpr Ponto kW07L02P2[] = {
    {3.397376f, -0.49175885f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L02P3[] = {
    {0, 0}, {0.95822144f, 0},
};
constexpr Ponto kW07L02P4[] = {
    {0, 0}, {0.3f, 0.087f}, {0.3f, -0.087f}, {0.3f, 0.087f},
    {0.3f, -0.087f}, {0.3f, 0.087f}, {0.3f, -0.087f}, {0.3f, 0.087f},
    {0.3f, -0.087f}, {0.3f, 0.087f}, {0.3f, -0.087f}, {1.5f, 0},
};
constexpr Ponto kW07L02P5[] = {
    {0, 0}, {1.5096881f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L02P6[] = {
    {1.5801739f, 0}, {3, 0}, {1.0893805f, 0}, {1, 0},
    {1.5f, 0.6974132f}, {0.3f, 0},
};
constexpr Ponto kW07L02P7[] = {
    {3.1126676f, -0.46197993f}, {2, -0.5f}, {2.5f, 0},
};
// Two unlike bumps: 0.653 high over 0.939 to each side, or 34.8 degrees, and 0.478 over 1.172, or
// 22.2 degrees. In parts of 10 degrees their feet hold three and two, ten in all, so the count
// goes from 7 to 17.
constexpr Ponto kW07L02P8[] = {
    {0, 0}, {1.6804869f, 0}, {0.93938446f, 0.6525634f}, {0.93938446f, -0.6525634f},
    {1.8519258f, 0}, {1.1721072f, 0.4777896f}, {1.1721072f, -0.4777896f}, {1.6419569f, 0},
};
constexpr Ponto kW07L02P9[] = {
    {0, 0}, {1.0327591f, 0}, {1.2444537f, 0.48064893f}, {1.2444537f, -0.48064893f},
    {1.5542301f, 0},
};
constexpr Ponto kW07L02P10[] = {
    {0, 0}, {1.4854003f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L02P11[] = {
    {1.432362f, 0}, {3, 0}, {1.0058048f, 0},
};
constexpr Ponto kW07L02P12[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW07L02[] = {
    polyline(kW07L02P1),
    rounding(4, 0.34f, pi(1, 21)),
    append(kW07L02P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L02P3),
    append(kW07L02P4),
    append(kW07L02P5),
    append(kW07L02P6),
    rounding(5, 0.33f, pi(1, 21)),
    append(kW07L02P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L02P8),
    rounding(7, 0.41f, pi(1, 18)),
    rounding(17, -0.41f, pi(-1, 18)),
    append(kW07L02P9),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW07L02P10),
    append(kW07L02P11),
    append(kW07L02P12),
};

constexpr Ponto kW07L03P1[] = {
    {2, 0}, {3.518074f, 0}, {1, 0}, {1.5f, 0.7079007f},
    {0.3f, 0},
};
constexpr Ponto kW07L03P2[] = {
    {2.7112288f, -0.43385303f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L03P3[] = {
    {0, 0}, {1.2656364f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L03P4[] = {
    {1.4884796f, 0}, {3, 0}, {1.0920553f, 0}, {1.5f, 0},
};
// A second gap in a row, 1.61 wide after the 1.49 of the list before, then level track and one
// bump of 29 degrees. At pi / 21 each of its feet holds three parts, which is why a single bump
// adds six planks here.
constexpr Ponto kW07L03P5[] = {
    {1.6131008f, 0}, {3, 0}, {1.4449613f, 0}, {1.1706907f, 0.64750415f},
    {1.1706907f, -0.64750415f}, {2.0683131f, 0},
};
constexpr Ponto kW07L03P6[] = {
    {0, 0}, {1.7331588f, 0}, {1, 0}, {1.5f, 0.8574395f},
    {0.3f, 0},
};
constexpr Ponto kW07L03P7[] = {
    {2.6645892f, -0.539797f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L03P8[] = {
    {0, 0}, {0.994077f, 0}, {1, 0}, {1.5f, 0.84262943f},
    {0.3f, 0},
};
constexpr Ponto kW07L03P9[] = {
    {3.3379772f, -0.46195376f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L03P10[] = {
    {0, 0}, {1.9153285f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L03P11[] = {
    {1.498264f, 0}, {3, 0}, {1.835244f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L03P12[] = {
    {1.5205905f, 0}, {3, 0}, {1.6742967f, 0},
};
constexpr Ponto kW07L03P13[] = {
    {0, 0}, {10, 0},
};
// Three jumps and four level gaps. The gaps come in pairs: kW07L03P4 and kW07L03P5, then
// kW07L03P11 and kW07L03P12, each pair with one stretch of ground between the two. The second and
// third ramp follow each other directly, with the landing of one and less than 2 of level track as
// the run-up to the next. Together the jumps lower the track by 0.226 + 0.182 + 0.119 = 0.528.
constexpr LevelStep kW07L03[] = {
    polyline(kW07L03P1),
    rounding(4, 0.33f, pi(1, 21)),
    append(kW07L03P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L03P3),
    append(kW07L03P4),
    append(kW07L03P5),
    rounding(5, 0.6f, pi(1, 21)),
    rounding(11, -0.6f, pi(-1, 21)),
    append(kW07L03P6),
    rounding(4, 0.28f, pi(1, 21)),
    append(kW07L03P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L03P8),
    rounding(4, 0.28f, pi(1, 21)),
    append(kW07L03P9),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L03P10),
    append(kW07L03P11),
    append(kW07L03P12),
    append(kW07L03P13),
};

constexpr Ponto kW07L04P1[] = {
    {2, 0}, {4.2111397f, 0}, {1, 0}, {1.5f, 0.7623553f},
    {0.3f, 0},
};
constexpr Ponto kW07L04P2[] = {
    {3.7324846f, -0.59649235f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L04P3[] = {
    {0, 0}, {1.083304f, 0}, {1.0724045f, 0.58178544f}, {1.0724045f, -0.58178544f},
    {2.1228f, 0}, {1.1232257f, 0.7119258f}, {1.1232257f, -0.7119258f}, {2.1283448f, 0},
};
constexpr Ponto kW07L04P4[] = {
    {0, 0}, {0.8358473f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L04P5[] = {
    {1.6245261f, 0}, {3, 0}, {0.87869966f, 0}, {1.5f, 0},
};
// Three bumps with slopes of 35.1, 29.3 and 32.7 degrees behind a gap of 1.56. In parts of pi / 18
// the feet hold 3, 2 and 3, so 11 planks gain 16. The middle one misses its third part narrowly,
// with 2.93 of them.
constexpr Ponto kW07L04P6[] = {
    {1.5582502f, 0}, {3, 0}, {1.7911433f, 0}, {0.9836508f, 0.69032556f},
    {0.9836508f, -0.69032556f}, {1.9656188f, 0}, {1.0376147f, 0.5823644f}, {1.0376147f, -0.5823644f},
    {1.9279704f, 0}, {1.0557786f, 0.6767992f}, {1.0557786f, -0.6767992f}, {2.1254141f, 0},
};
constexpr Ponto kW07L04P7[] = {
    {0, 0}, {1.4586034f, 0}, {1, 0},
};
// One step of a stair: 0.3 across and 0.465 down without a plank, then a level tread of 1.54.
// Stairs are made of several such lists, one append each. The last one of a stair also holds the
// 1.5 and the level plank that lead on to the next feature.
constexpr Ponto kW07L04P8[] = {
    {0.3f, -0.465f}, {1.5401373f, 0},
};
constexpr Ponto kW07L04P9[] = {
    {0.3f, -0.465f}, {1.2166167f, 0},
};
constexpr Ponto kW07L04P10[] = {
    {0.3f, -0.465f}, {1.2038025f, 0}, {1.5f, 0}, {1.8990853f, 0},
};
constexpr Ponto kW07L04P11[] = {
    {0, 0}, {10, 0},
};
// Ends in a stair of three steps of 0.465, so 1.395 of height is lost there, and 0.334 before that
// at the jump; the finish lies 1.729 below the start. The stair has no rounding, as its treads are
// level and do not touch. The bumps are rounded twice with small radii, 0.52 and 0.42, and the
// count after kW07L04P6 goes from 11 to 27.
constexpr LevelStep kW07L04[] = {
    polyline(kW07L04P1),
    rounding(4, 0.31f, pi(1, 18)),
    append(kW07L04P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L04P3),
    rounding(7, 0.52f, pi(1, 21)),
    rounding(19, -0.52f, pi(-1, 21)),
    append(kW07L04P4),
    append(kW07L04P5),
    append(kW07L04P6),
    rounding(11, 0.42f, pi(1, 18)),
    rounding(27, -0.42f, pi(-1, 24)),
    append(kW07L04P7),
    append(kW07L04P8),
    append(kW07L04P9),
    append(kW07L04P10),
    append(kW07L04P11),
};

constexpr Ponto kW07L05P1[] = {
    {2, 0}, {3.230162f, 0}, {1, 0}, {1.5f, 0.85097957f},
    {0.3f, 0},
};
constexpr Ponto kW07L05P2[] = {
    {3.2755942f, -0.54103637f}, {2, -0.5f}, {2.5f, 0},
};
// Three bumps between two jumps, 25.3, 28.2 and 26.1 degrees steep. They are wide, with sides of
// up to 1.363, and so keep the radius of 0.6 although they are as high as the ones rounded with
// 0.42 in the level before.
constexpr Ponto kW07L05P3[] = {
    {0, 0}, {0.90923786f, 0}, {1.3631513f, 0.64390576f}, {1.3631513f, -0.64390576f},
    {2.166872f, 0}, {1.3022484f, 0.6994608f}, {1.3022484f, -0.6994608f}, {1.361706f, 0},
    {1.1052548f, 0.540725f}, {1.1052548f, -0.540725f}, {1.2219758f, 0},
};
constexpr Ponto kW07L05P4[] = {
    {0, 0}, {1.0362289f, 0}, {1, 0}, {1.5f, 0.85117984f},
    {0.3f, 0},
};
constexpr Ponto kW07L05P5[] = {
    {2.966533f, -0.4225742f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L05P6[] = {
    {0, 0}, {1.0676163f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L05P7[] = {
    {1.566327f, 0}, {3, 0}, {0.99159276f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L05P8[] = {
    {1.7116121f, 0}, {3, 0}, {1.5f, 0},
};
constexpr Ponto kW07L05P9[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW07L05[] = {
    polyline(kW07L05P1),
    rounding(4, 0.28f, pi(1, 21)),
    append(kW07L05P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L05P3),
    rounding(10, 0.6f, pi(1, 18)),
    rounding(22, -0.6f, pi(-1, 19)),
    append(kW07L05P4),
    rounding(4, 0.28f, pi(1, 21)),
    append(kW07L05P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L05P6),
    append(kW07L05P7),
    append(kW07L05P8),
    append(kW07L05P9),
};

constexpr Ponto kW07L06P1[] = {
    {2, 0}, {3.465773f, 0}, {1, 0},
};
// The first of two steps of a stair near the start. Each step goes down 0.495, against 0.465 in
// level 4 and 0.525 in level 8 of this world, so the height grows by 0.015 per level.
constexpr Ponto kW07L06P2[] = {
    {0.3f, -0.495f}, {1.2545379f, 0},
};
constexpr Ponto kW07L06P3[] = {
    {0.3f, -0.495f}, {1.4252367f, 0}, {1.5f, 0}, {0.8782279f, 0},
};
constexpr Ponto kW07L06P4[] = {
    {0, 0}, {0.3f, 0.099f}, {0.3f, -0.099f}, {0.3f, 0.099f},
    {0.3f, -0.099f}, {0.3f, 0.099f}, {0.3f, -0.099f}, {0.3f, 0.099f},
    {0.3f, -0.099f}, {0.3f, 0.099f}, {0.3f, -0.099f}, {1.5f, 0},
};
constexpr Ponto kW07L06P5[] = {
    {0, 0}, {1.1944177f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L06P6[] = {
    {1.5885055f, 0}, {3, 0}, {1.3290418f, 0}, {1, 0},
    {1.5f, 0.7525033f}, {0.3f, 0},
};
constexpr Ponto kW07L06P7[] = {
    {3.584342f, -0.34471714f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L06P8[] = {
    {0, 0}, {1.0793536f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L06P9[] = {
    {1.6541858f, 0}, {3, 0}, {1.501754f, 0},
};
constexpr Ponto kW07L06P10[] = {
    {0, 0}, {0.3f, 0.099f}, {0.3f, -0.099f}, {0.3f, 0.099f},
    {0.3f, -0.099f}, {0.3f, 0.099f}, {0.3f, -0.099f}, {0.3f, 0.099f},
    {0.3f, -0.099f}, {0.3f, 0.099f}, {0.3f, -0.099f}, {0.3f, 0.099f},
    {0.3f, -0.099f}, {1.5f, 0},
};
constexpr Ponto kW07L06P11[] = {
    {0, 0}, {1.5510027f, 0}, {1, 0}, {1.5f, 0.6735697f},
    {0.3f, 0},
};
constexpr Ponto kW07L06P12[] = {
    {3.2333646f, -0.26138547f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L06P13[] = {
    {0, 0}, {1.5056007f, 0}, {1.5f, 0},
};
// Gap, run-up and ramp in one list: 1.76 open, 3 + 1.98 + 1 level, then 0.885 up over 1.5. The
// landing lies 0.365 below the lip, which makes this the one jump of the level that ends higher
// than it began, by 0.885 - 0.365 - 0.5 = 0.021.
constexpr Ponto kW07L06P14[] = {
    {1.7639649f, 0}, {3, 0}, {1.9823077f, 0}, {1, 0},
    {1.5f, 0.88538164f}, {0.3f, 0},
};
constexpr Ponto kW07L06P15[] = {
    {3.6671112f, -0.3648f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L06P16[] = {
    {0, 0}, {0.9505482f, 0},
};
constexpr Ponto kW07L06P17[] = {
    {0, 0}, {10, 0},
};
// Three blocks of the same kind: a gap, some level track and a jump, with washboards between them.
// The heights add up to -0.99 for the stair and -0.092, -0.088 and +0.021 for the jumps, so the
// finish is 1.149 below the start. The washboards have ten and twelve waves of 0.099. They stand
// before lists that are rounded, and the counts 4 and 5 of those do not reach them.
constexpr LevelStep kW07L06[] = {
    polyline(kW07L06P1),
    append(kW07L06P2),
    append(kW07L06P3),
    append(kW07L06P4),
    append(kW07L06P5),
    append(kW07L06P6),
    rounding(5, 0.31f, pi(1, 18)),
    append(kW07L06P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L06P8),
    append(kW07L06P9),
    append(kW07L06P10),
    append(kW07L06P11),
    rounding(4, 0.35f, pi(1, 21)),
    append(kW07L06P12),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L06P13),
    append(kW07L06P14),
    rounding(5, 0.27f, pi(1, 21)),
    append(kW07L06P15),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L06P16),
    append(kW07L06P17),
};

// Two bumps at the start, 33.3 and 25.6 degrees. Their heights are close, 0.603 and 0.642, but the
// first has sides of 0.920 and the second of 1.340. The feet hold three and two parts of pi / 18.
constexpr Ponto kW07L07P1[] = {
    {2, 0}, {3.723437f, 0}, {0.9198632f, 0.60345244f}, {0.9198632f, -0.60345244f},
    {2.056072f, 0}, {1.3402525f, 0.6422049f}, {1.3402525f, -0.6422049f}, {1.5436426f, 0},
};
constexpr Ponto kW07L07P2[] = {
    {0, 0}, {1.215077f, 0}, {1, 0}, {1.5f, 0.812601f},
    {0.3f, 0},
};
constexpr Ponto kW07L07P3[] = {
    {3.8567426f, -0.36082122f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L07P4[] = {
    {0, 0}, {1.4462062f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L07P5[] = {
    {1.6135904f, 0}, {3, 0}, {1.347171f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L07P6[] = {
    {1.6467922f, 0}, {3, 0}, {1.3222737f, 0},
};
constexpr Ponto kW07L07P7[] = {
    {0, 0}, {10, 0},
};
// Bumps, one jump and two gaps, the shortest list of steps but one in this world. The jump nearly
// keeps the height: 0.813 up, 0.361 down in the air and 0.5 down the slope leave -0.048. The
// second pass over the bumps uses pi / 24 and the first pi / 18. This is possible because each
// pass needs just its own angle and a right count, 7 and then 17.
constexpr LevelStep kW07L07[] = {
    polyline(kW07L07P1),
    rounding(7, 0.41f, pi(1, 18)),
    rounding(17, -0.41f, pi(-1, 24)),
    append(kW07L07P2),
    rounding(4, 0.29f, pi(1, 21)),
    append(kW07L07P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L07P4),
    append(kW07L07P5),
    append(kW07L07P6),
    append(kW07L07P7),
};

constexpr Ponto kW07L08P1[] = {
    {2, 0}, {3.0872111f, 0}, {1, 0},
};
constexpr Ponto kW07L08P2[] = {
    {0.3f, -0.525f}, {1.7587258f, 0},
};
constexpr Ponto kW07L08P3[] = {
    {0.3f, -0.525f}, {1.6645769f, 0},
};
// The last step of the stair runs straight into a jump: after the tread of 1.72 come 1.5 + 1.38 +
// 1 of level track and a ramp of 0.876. That makes six planks, so the rounding at the foot of the
// ramp has the count 6 instead of the usual 4 or 5.
constexpr Ponto kW07L08P4[] = {
    {0.3f, -0.525f}, {1.7222232f, 0}, {1.5f, 0}, {1.3814999f, 0},
    {1, 0}, {1.5f, 0.8760615f}, {0.3f, 0},
};
constexpr Ponto kW07L08P5[] = {
    {3.7275128f, -0.7115158f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW07L08P6[] = {
    {0, 0}, {1.9832784f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L08P7[] = {
    {1.5569518f, 0}, {3, 0}, {1.1036888f, 0}, {1.5f, 0},
};
constexpr Ponto kW07L08P8[] = {
    {1.6367047f, 0}, {3, 0}, {1.591734f, 0},
};
constexpr Ponto kW07L08P9[] = {
    {0, 0}, {10, 0},
};
// A stair of three steps of 0.525, 1.575 in all, leads to a jump that loses another 0.335, and the
// rest of the level is flat with two gaps of 1.56 and 1.64. The finish is 1.910 below the start.
// Only the ramp and its landing are rounded; for the ramp the count 6 covers the last step of the
// stair as well, whose planks are level.
constexpr LevelStep kW07L08[] = {
    polyline(kW07L08P1),
    append(kW07L08P2),
    append(kW07L08P3),
    append(kW07L08P4),
    rounding(6, 0.27f, pi(1, 21)),
    append(kW07L08P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW07L08P6),
    append(kW07L08P7),
    append(kW07L08P8),
    append(kW07L08P9),
};

constexpr Ponto kW08L01P1[] = {
    {-0.5f, 0}, {4.2642922f, 0}, {1, 0},
};
constexpr Ponto kW08L01P2[] = {
    {0, 0}, {2.9566178f, 0},
};
constexpr Ponto kW08L01P3[] = {
    {1.4665056f, 0}, {2.0580637f, 0},
};
constexpr Ponto kW08L01P4[] = {
    {0, 0}, {1.5f, 0}, {1.5061667f, 0}, {2.508651f, -1.4625362f},
    {1.6760193f, 0}, {2.6827064f, 1.4625362f}, {1.5f, 0},
};
constexpr Ponto kW08L01P5[] = {
    {0, 0}, {0.95337546f, 0}, {1, 0},
};
constexpr Ponto kW08L01P6[] = {
    {0, 0}, {2.450296f, 0},
};
constexpr Ponto kW08L01P7[] = {
    {1.3754613f, 0}, {2.6923811f, 0},
};
constexpr Ponto kW08L01P8[] = {
    {0, 0}, {1.5f, 0}, {1.3463398f, 0}, {1, 0},
};
constexpr Ponto kW08L01P9[] = {
    {0, 0}, {2.2607267f, 0},
};
constexpr Ponto kW08L01P10[] = {
    {1.4014981f, 0}, {2.0686917f, 0},
};
constexpr Ponto kW08L01P11[] = {
    {0, 0}, {1.5f, 0}, {1.5679774f, 0}, {1, 0},
};
// A small ramp laid in mode 1: 1.2 level, 0.435 up over 1 and a lip of 0.3. The height is the
// value that sets the size of the whole group in this level, for the gap and the fall in the lists
// after it are derived from it.
constexpr Ponto kW08L01P12[] = {
    {0, 0}, {1.2f, 0}, {1, 0.435f}, {0.3f, 0},
};
// Landing and next ramp in one list. The gap is 5 * 0.435 - 0.5 = 1.675 wide and goes down by 4 /
// 3 * 0.435 - 0.1 = 0.48; other levels keep the same rule, such as 1.9 and 0.54 for a ramp of
// 0.48. Then the ground slopes 0.3 down over 1.5, runs level and rises to the next ramp. Each hop
// loses 0.48 + 0.3 - 0.435 = 0.345 of height.
constexpr Ponto kW08L01P13[] = {
    {1.675f, -0.48f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.435f}, {0.3f, 0},
};
// The last landing of the group, without another ramp. It has the same gap, fall and slope as the
// list before, then 1.5 level. With two planks and one valley it is rounded like the landing of a
// large jump, with counts of 2 and 3.
constexpr Ponto kW08L01P14[] = {
    {1.675f, -0.48f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L01P15[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L01P16[] = {
    {0, 0}, {1.1797963f, 0}, {1, 0},
};
constexpr Ponto kW08L01P17[] = {
    {0, 0}, {1.2f, 0}, {1, 0.435f}, {0.3f, 0},
};
constexpr Ponto kW08L01P18[] = {
    {1.675f, -0.48f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.435f}, {0.3f, 0},
};
constexpr Ponto kW08L01P19[] = {
    {1.675f, -0.48f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L01P20[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L01P21[] = {
    {0, 0}, {1.1756248f, 0}, {1, 0},
};
constexpr Ponto kW08L01P22[] = {
    {0, 0}, {2.9980822f, 0},
};
constexpr Ponto kW08L01P23[] = {
    {1.7582093f, 0}, {3.0508356f, 0},
};
constexpr Ponto kW08L01P24[] = {
    {0, 0}, {1.5f, 0}, {1.0027281f, 0}, {1, 0},
};
constexpr Ponto kW08L01P25[] = {
    {0, 0}, {2.6806276f, 0},
};
constexpr Ponto kW08L01P26[] = {
    {1.5872915f, 0}, {3.050736f, 0},
};
constexpr Ponto kW08L01P27[] = {
    {0, 0}, {1.5f, 0}, {1.4650607f, 0}, {1, 0},
};
constexpr Ponto kW08L01P28[] = {
    {0, 0}, {2.8958106f, 0},
};
constexpr Ponto kW08L01P29[] = {
    {1.4930024f, 0}, {2.6779983f, 0},
};
// A dip with a steep near side: 1.113 down over 1.68, or 33.6 degrees, against 23 degrees on the
// way up. The corners at the bottom take three and two parts of pi / 21, so the count goes from 6
// to 11, while the more even dip of kW08L01P4 gets to 12.
constexpr Ponto kW08L01P30[] = {
    {0, 0}, {1.5f, 0}, {1.4093264f, 0}, {1.6756762f, -1.1130683f},
    {1.2611732f, 0}, {2.6246066f, 1.1130683f}, {1.5f, 0},
};
constexpr Ponto kW08L01P31[] = {
    {0, 0}, {1.9646869f, 0},
};
constexpr Ponto kW08L01P32[] = {
    {0, 0}, {10, 0},
};
// Six plain gaps in mode 1 and two groups of small ramps, also in mode 1. A group is laid as ramp,
// landing with ramp, and landing, and each piece is rounded before the next is appended: counts 3,
// 5, then 2 and 3. The list after mode(0), {0, 0} and {1.5, 0}, closes the group with level track
// in the other mode. Each group loses two hops of 0.345, so the finish lies 1.38 below the start.
constexpr LevelStep kW08L01[] = {
    polyline(kW08L01P1),
    mode(1),
    append(kW08L01P2),
    append(kW08L01P3),
    mode(0),
    append(kW08L01P4),
    rounding(6, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW08L01P5),
    mode(1),
    append(kW08L01P6),
    append(kW08L01P7),
    mode(0),
    append(kW08L01P8),
    mode(1),
    append(kW08L01P9),
    append(kW08L01P10),
    mode(0),
    append(kW08L01P11),
    mode(1),
    append(kW08L01P12),
    rounding(3, 0.36f, pi(1, 21)),
    append(kW08L01P13),
    rounding(5, 0.36f, pi(1, 21)),
    append(kW08L01P14),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L01P15),
    append(kW08L01P16),
    mode(1),
    append(kW08L01P17),
    rounding(3, 0.36f, pi(1, 21)),
    append(kW08L01P18),
    rounding(5, 0.36f, pi(1, 21)),
    append(kW08L01P19),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L01P20),
    append(kW08L01P21),
    mode(1),
    append(kW08L01P22),
    append(kW08L01P23),
    mode(0),
    append(kW08L01P24),
    mode(1),
    append(kW08L01P25),
    append(kW08L01P26),
    mode(0),
    append(kW08L01P27),
    mode(1),
    append(kW08L01P28),
    append(kW08L01P29),
    mode(0),
    append(kW08L01P30),
    rounding(6, 1, pi(1, 21)),
    rounding(11, -1, pi(-1, 21)),
    append(kW08L01P31),
    append(kW08L01P32),
};

constexpr Ponto kW08L02P1[] = {
    {-0.5f, 0}, {4.111934f, 0}, {1, 0},
};
constexpr Ponto kW08L02P2[] = {
    {0, 0}, {1.2f, 0}, {1, 0.405f}, {0.3f, 0},
};
constexpr Ponto kW08L02P3[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.405f}, {0.3f, 0},
};
constexpr Ponto kW08L02P4[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L02P5[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L02P6[] = {
    {0, 0}, {1.2793417f, 0}, {1, 0},
};
constexpr Ponto kW08L02P7[] = {
    {0, 0}, {1.2f, 0}, {1, 0.405f}, {0.3f, 0},
};
constexpr Ponto kW08L02P8[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.405f}, {0.3f, 0},
};
// The same values as kW08L02P8, which stands before it. Repeating the list with landing and ramp
// makes the group one hop longer: this group has three ramps where the first of the level has two.
constexpr Ponto kW08L02P9[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.405f}, {0.3f, 0},
};
constexpr Ponto kW08L02P10[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L02P11[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L02P12[] = {
    {0, 0}, {1.3433512f, 0}, {1, 0},
};
constexpr Ponto kW08L02P13[] = {
    {0, 0}, {1.2f, 0}, {1, 0.405f}, {0.3f, 0},
};
constexpr Ponto kW08L02P14[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.405f}, {0.3f, 0},
};
constexpr Ponto kW08L02P15[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.405f}, {0.3f, 0},
};
constexpr Ponto kW08L02P16[] = {
    {1.525f, -0.44f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L02P17[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L02P18[] = {
    {0, 0}, {1.7929306f, 0}, {1, 0},
};
constexpr Ponto kW08L02P19[] = {
    {0, 0}, {2.2809465f, 0},
};
constexpr Ponto kW08L02P20[] = {
    {1.5398195f, 0}, {2.3008285f, 0},
};
constexpr Ponto kW08L02P21[] = {
    {0, 0}, {1.5f, 0}, {0.9643611f, 0},
};
constexpr Ponto kW08L02P22[] = {
    {0, 0}, {10, 0},
};
// Three groups of small ramps with 2, 3 and 3 hops. A ramp of 0.405 gives a gap of 1.525 and a
// fall of 0.44, so each hop loses 0.335 and all eight lose 2.68. The ramps are the lowest of this
// world, and the radius at their feet is the largest, 0.38. To add a hop, both the append of a
// list with landing and ramp and its rounding(5, ...) have to be repeated, in that order.
constexpr LevelStep kW08L02[] = {
    polyline(kW08L02P1),
    mode(1),
    append(kW08L02P2),
    rounding(3, 0.38f, pi(1, 21)),
    append(kW08L02P3),
    rounding(5, 0.38f, pi(1, 21)),
    append(kW08L02P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L02P5),
    append(kW08L02P6),
    mode(1),
    append(kW08L02P7),
    rounding(3, 0.38f, pi(1, 21)),
    append(kW08L02P8),
    rounding(5, 0.38f, pi(1, 21)),
    append(kW08L02P9),
    rounding(5, 0.38f, pi(1, 21)),
    append(kW08L02P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L02P11),
    append(kW08L02P12),
    mode(1),
    append(kW08L02P13),
    rounding(3, 0.38f, pi(1, 21)),
    append(kW08L02P14),
    rounding(5, 0.38f, pi(1, 21)),
    append(kW08L02P15),
    rounding(5, 0.38f, pi(1, 21)),
    append(kW08L02P16),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L02P17),
    append(kW08L02P18),
    mode(1),
    append(kW08L02P19),
    append(kW08L02P20),
    mode(0),
    append(kW08L02P21),
    append(kW08L02P22),
};

constexpr Ponto kW08L03P1[] = {
    {-0.5f, 0}, {3.3831675f, 0}, {1, 0},
};
constexpr Ponto kW08L03P2[] = {
    {0, 0}, {2.6846008f, 0},
};
constexpr Ponto kW08L03P3[] = {
    {1.6558032f, 0}, {2.42837f, 0},
};
constexpr Ponto kW08L03P4[] = {
    {0, 0}, {1.5f, 0}, {1.7460804f, 0}, {1, 0},
};
constexpr Ponto kW08L03P5[] = {
    {0, 0}, {3.3992739f, 0},
};
constexpr Ponto kW08L03P6[] = {
    {1.6342963f, 0}, {3.0672915f, 0},
};
constexpr Ponto kW08L03P7[] = {
    {0, 0}, {1.5f, 0}, {1.0197192f, 0}, {1, 0},
};
constexpr Ponto kW08L03P8[] = {
    {0, 0}, {2.066984f, 0},
};
constexpr Ponto kW08L03P9[] = {
    {1.6152462f, 0}, {2.4032838f, 0},
};
constexpr Ponto kW08L03P10[] = {
    {0, 0}, {1.5f, 0}, {1.338238f, 0},
};
constexpr Ponto kW08L03P11[] = {
    {0, 0}, {10, 0},
};
// Not one pair in the points of this level has a height, so the track runs at 0 from start to
// finish and needs no rounding. What there is to master are three gaps in mode 1, 1.66, 1.63 and
// 1.62 wide. The lengths add up to a finish at x = 45.44, counted from the start at -0.5.
constexpr LevelStep kW08L03[] = {
    polyline(kW08L03P1),
    mode(1),
    append(kW08L03P2),
    append(kW08L03P3),
    mode(0),
    append(kW08L03P4),
    mode(1),
    append(kW08L03P5),
    append(kW08L03P6),
    mode(0),
    append(kW08L03P7),
    mode(1),
    append(kW08L03P8),
    append(kW08L03P9),
    mode(0),
    append(kW08L03P10),
    append(kW08L03P11),
};

constexpr Ponto kW08L04P1[] = {
    {-0.5f, 0}, {4.3286796f, 0}, {1.1464484f, 0.7913907f}, {1.1464484f, -0.7913907f},
    {1.4939204f, 0},
};
// The widest dip of this level: down 1.695 over 3.59, level for 1.97, up over 3.16. The sides have
// 25.3 and 28.2 degrees, so the bottom corners take two and three parts of pi / 21 and the count
// goes from 5 to 10.
constexpr Ponto kW08L04P2[] = {
    {0, 0}, {0.92453843f, 0}, {3.592295f, -1.6947664f}, {1.9737313f, 0},
    {3.1584282f, 1.6947664f}, {1.5f, 0},
};
constexpr Ponto kW08L04P3[] = {
    {0, 0}, {1.70052f, 0}, {1, 0},
};
constexpr Ponto kW08L04P4[] = {
    {0, 0}, {2.9752612f, 0},
};
constexpr Ponto kW08L04P5[] = {
    {1.6692545f, 0}, {3.0126407f, 0},
};
constexpr Ponto kW08L04P6[] = {
    {0, 0}, {1.5f, 0}, {0.91320467f, 0}, {1, 0},
};
constexpr Ponto kW08L04P7[] = {
    {0, 0}, {2.797589f, 0},
};
constexpr Ponto kW08L04P8[] = {
    {1.6453879f, 0}, {2.6417646f, 0},
};
constexpr Ponto kW08L04P9[] = {
    {0, 0}, {1.5f, 0}, {1.0513302f, 0}, {2.4244015f, -1.6115296f},
    {1.4800489f, 0}, {3.8911989f, 1.6115296f}, {1.5f, 0},
};
constexpr Ponto kW08L04P10[] = {
    {0, 0}, {1.1567246f, 0}, {1, 0},
};
constexpr Ponto kW08L04P11[] = {
    {0, 0}, {1.2f, 0}, {1, 0.48f}, {0.3f, 0},
};
constexpr Ponto kW08L04P12[] = {
    {1.9f, -0.54f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.48f}, {0.3f, 0},
};
constexpr Ponto kW08L04P13[] = {
    {1.9f, -0.54f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L04P14[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L04P15[] = {
    {0, 0}, {0.9830618f, 0}, {1.0679274f, 0.7306044f}, {1.0679274f, -0.7306044f},
    {1.9258045f, 0}, {1.1250775f, 0.74662995f}, {1.1250775f, -0.74662995f}, {1.2649065f, 0},
};
constexpr Ponto kW08L04P16[] = {
    {0, 0}, {0.84581983f, 0}, {1, 0},
};
// The level plank from which the arc of 270 degrees starts. The arc begins 0.4 past its end and
// 0.1 below it, so there is a small break between this plank and the curve, and the two are not
// one run of planks.
constexpr Ponto kW08L04P17[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L04P18[] = {
    {0.3f, -1.5f}, {3, -1}, {3, 0},
};
constexpr Ponto kW08L04P19[] = {
    {0, 0}, {1.1522284f, 0},
};
constexpr Ponto kW08L04P20[] = {
    {0, 0}, {10, 0},
};
// Besides gaps, dips and bumps this level has a group of two small ramps and a loop. In the arc of
// the loop the two pairs {0.4, -0.1} and {1.4, -0.1} differ by {1, 0}, a level entry. mode(0) is
// set after the arc and before the ground that catches the fall, so the curve and the plank before
// it belong to mode 1. The slope of that ground is rounded once, at its foot, with a count of 2
// and no second pass.
constexpr LevelStep kW08L04[] = {
    polyline(kW08L04P1),
    rounding(4, 0.5f, pi(1, 18)),
    rounding(10, -0.5f, pi(-1, 18)),
    append(kW08L04P2),
    rounding(5, 1, pi(1, 21)),
    rounding(10, -1, pi(-1, 21)),
    append(kW08L04P3),
    mode(1),
    append(kW08L04P4),
    append(kW08L04P5),
    mode(0),
    append(kW08L04P6),
    mode(1),
    append(kW08L04P7),
    append(kW08L04P8),
    mode(0),
    append(kW08L04P9),
    rounding(6, 0.87f, pi(1, 21)),
    rounding(11, -0.87f, pi(-1, 21)),
    append(kW08L04P10),
    mode(1),
    append(kW08L04P11),
    rounding(3, 0.32f, pi(1, 18)),
    append(kW08L04P12),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW08L04P13),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L04P14),
    append(kW08L04P15),
    rounding(7, 0.47f, pi(1, 18)),
    rounding(19, -0.47f, pi(-1, 18)),
    append(kW08L04P16),
    mode(1),
    append(kW08L04P17),
    arc(25, {0.4f, -0.1f}, {1.4f, -0.1f}, 0.85f, pi(3, 2)),
    mode(0),
    append(kW08L04P18),
    rounding(2, 0.6f, pi(1, 18)),
    append(kW08L04P19),
    append(kW08L04P20),
};

constexpr Ponto kW08L05P1[] = {
    {-0.5f, 0}, {3.8501318f, 0}, {1, 0},
};
constexpr Ponto kW08L05P2[] = {
    {0, 0}, {2.810878f, 0},
};
constexpr Ponto kW08L05P3[] = {
    {1.7358273f, 0}, {2.756048f, 0},
};
constexpr Ponto kW08L05P4[] = {
    {0, 0}, {1.5f, 0}, {1.1517464f, 0}, {1, 0},
};
constexpr Ponto kW08L05P5[] = {
    {0, 0}, {1.2f, 0}, {1, 0.495f}, {0.3f, 0},
};
// The ramp of this level is 0.495 high. By the rule of the group the gap is 5 * 0.495 - 0.5 =
// 1.975 and the fall 4 / 3 * 0.495 - 0.1 = 0.56. If the height is changed, all three lists of the
// group need their new values, and the radius that fits the ramp may change too.
constexpr Ponto kW08L05P6[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW08L05P7[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L05P8[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L05P9[] = {
    {0, 0}, {1.7348297f, 0}, {1, 0},
};
constexpr Ponto kW08L05P10[] = {
    {0, 0}, {3.3364282f, 0},
};
constexpr Ponto kW08L05P11[] = {
    {1.6486201f, 0}, {2.7021425f, 0},
};
constexpr Ponto kW08L05P12[] = {
    {0, 0}, {1.5f, 0}, {1.2639709f, 0}, {1, 0},
};
constexpr Ponto kW08L05P13[] = {
    {0, 0}, {2.460026f, 0},
};
constexpr Ponto kW08L05P14[] = {
    {1.6540141f, 0}, {2.748834f, 0},
};
constexpr Ponto kW08L05P15[] = {
    {0, 0}, {1.5f, 0}, {1.4869893f, 0}, {1, 0},
};
constexpr Ponto kW08L05P16[] = {
    {0, 0}, {2.13502f, 0},
};
constexpr Ponto kW08L05P17[] = {
    {1.6098582f, 0}, {2.7145712f, 0},
};
constexpr Ponto kW08L05P18[] = {
    {0, 0}, {1.5f, 0}, {1.1823922f, 0},
};
constexpr Ponto kW08L05P19[] = {
    {0, 0}, {10, 0},
};
// A gap, a group of small ramps and three more gaps, all in mode 1. The group loses two hops of
// 0.56 + 0.3 - 0.495 = 0.365 each, so the finish is 0.73 below the start; everything else is
// level. At pi / 18 the foot of the first ramp, 26.3 degrees, holds two parts. The second list of
// the group is rounded at pi / 24, and its count of 5 takes in the foot of the landing slope as
// well as that of the ramp.
constexpr LevelStep kW08L05[] = {
    polyline(kW08L05P1),
    mode(1),
    append(kW08L05P2),
    append(kW08L05P3),
    mode(0),
    append(kW08L05P4),
    mode(1),
    append(kW08L05P5),
    rounding(3, 0.32f, pi(1, 18)),
    append(kW08L05P6),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW08L05P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L05P8),
    append(kW08L05P9),
    mode(1),
    append(kW08L05P10),
    append(kW08L05P11),
    mode(0),
    append(kW08L05P12),
    mode(1),
    append(kW08L05P13),
    append(kW08L05P14),
    mode(0),
    append(kW08L05P15),
    mode(1),
    append(kW08L05P16),
    append(kW08L05P17),
    mode(0),
    append(kW08L05P18),
    append(kW08L05P19),
};

// Three high bumps of 29, 26.6 and 31.4 degrees at the start. With parts of 6 degrees their feet
// hold 4, 4 and 5, which adds 26 planks, more than any other rounding pair of this table does.
constexpr Ponto kW08L06P1[] = {
    {-0.5f, 0}, {4.163891f, 0}, {1.2652856f, 0.7023281f}, {1.2652856f, -0.7023281f},
    {1.395836f, 0}, {1.3310277f, 0.66670454f}, {1.3310277f, -0.66670454f}, {1.6167871f, 0},
    {1.2485651f, 0.7626728f}, {1.2485651f, -0.7626728f}, {1.5190262f, 0},
};
constexpr Ponto kW08L06P2[] = {
    {0, 0}, {1.5598998f, 0}, {1, 0},
};
constexpr Ponto kW08L06P3[] = {
    {0, 0}, {1.2f, 0}, {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P4[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P5[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L06P6[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L06P7[] = {
    {0, 0}, {1.6109416f, 0}, {1.1038563f, 0.65046346f}, {1.1038563f, -0.65046346f},
    {1.3725281f, 0}, {1.0999521f, 0.5914651f}, {1.0999521f, -0.5914651f}, {1.5084f, 0},
};
constexpr Ponto kW08L06P8[] = {
    {0, 0}, {1.7020214f, 0}, {1, 0},
};
constexpr Ponto kW08L06P9[] = {
    {0, 0}, {1.2f, 0}, {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P10[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P11[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P12[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L06P13[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L06P14[] = {
    {0, 0}, {1.6981384f, 0}, {1, 0},
};
constexpr Ponto kW08L06P15[] = {
    {0, 0}, {3.46198f, 0},
};
constexpr Ponto kW08L06P16[] = {
    {1.6382841f, 0}, {2.181703f, 0},
};
constexpr Ponto kW08L06P17[] = {
    {0, 0}, {1.5f, 0}, {0.91401243f, 0}, {1, 0},
};
constexpr Ponto kW08L06P18[] = {
    {0, 0}, {3.1372838f, 0},
};
constexpr Ponto kW08L06P19[] = {
    {1.5940121f, 0}, {2.2535086f, 0},
};
constexpr Ponto kW08L06P20[] = {
    {0, 0}, {1.5f, 0}, {1.1268787f, 0}, {1, 0},
};
constexpr Ponto kW08L06P21[] = {
    {0, 0}, {1.2f, 0}, {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P22[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P23[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW08L06P24[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L06P25[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L06P26[] = {
    {0, 0}, {1.2689149f, 0},
};
constexpr Ponto kW08L06P27[] = {
    {0, 0}, {10, 0},
};
// Three groups of small ramps, with 2, 3 and 3 hops, and two plain gaps. A ramp of 0.51 gives a
// hop that loses 0.58 + 0.3 - 0.51 = 0.37, so the eight hops take 2.96. The second pass after
// kW08L06P1 has the highest count of the table, 36: 10 planks plus the 26 that the first pass adds
// at pi / 30. Using pi / 21 in the first pass would call for a much smaller count in the second.
constexpr LevelStep kW08L06[] = {
    polyline(kW08L06P1),
    rounding(10, 0.59f, pi(1, 30)),
    rounding(36, -0.59f, pi(-1, 21)),
    append(kW08L06P2),
    mode(1),
    append(kW08L06P3),
    rounding(3, 0.31f, pi(1, 18)),
    append(kW08L06P4),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW08L06P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L06P6),
    append(kW08L06P7),
    rounding(7, 0.54f, pi(1, 21)),
    rounding(19, -0.54f, pi(-1, 19)),
    append(kW08L06P8),
    mode(1),
    append(kW08L06P9),
    rounding(3, 0.31f, pi(1, 18)),
    append(kW08L06P10),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW08L06P11),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW08L06P12),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L06P13),
    append(kW08L06P14),
    mode(1),
    append(kW08L06P15),
    append(kW08L06P16),
    mode(0),
    append(kW08L06P17),
    mode(1),
    append(kW08L06P18),
    append(kW08L06P19),
    mode(0),
    append(kW08L06P20),
    mode(1),
    append(kW08L06P21),
    rounding(3, 0.31f, pi(1, 18)),
    append(kW08L06P22),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW08L06P23),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW08L06P24),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L06P25),
    append(kW08L06P26),
    append(kW08L06P27),
};

constexpr Ponto kW08L07P1[] = {
    {-0.5f, 0}, {4.1310534f, 0}, {1, 0},
};
constexpr Ponto kW08L07P2[] = {
    {0, 0}, {2.9655054f, 0},
};
constexpr Ponto kW08L07P3[] = {
    {1.719587f, 0}, {3.3550262f, 0},
};
constexpr Ponto kW08L07P4[] = {
    {0, 0}, {1.5f, 0}, {1.6946192f, 0}, {1, 0},
};
constexpr Ponto kW08L07P5[] = {
    {0, 0}, {2.9767623f, 0},
};
constexpr Ponto kW08L07P6[] = {
    {1.61262f, 0}, {3.4028451f, 0},
};
constexpr Ponto kW08L07P7[] = {
    {0, 0}, {1.5f, 0}, {1.0332544f, 0}, {1, 0},
};
constexpr Ponto kW08L07P8[] = {
    {0, 0}, {2.186433f, 0},
};
constexpr Ponto kW08L07P9[] = {
    {1.7528014f, 0}, {2.5137665f, 0},
};
constexpr Ponto kW08L07P10[] = {
    {0, 0}, {1.5f, 0}, {1.3860192f, 0}, {1, 0},
};
constexpr Ponto kW08L07P11[] = {
    {0, 0}, {1.2f, 0}, {1, 0.525f}, {0.3f, 0},
};
// The height of the ramp grows by 0.015 per level from level 4 of this world on, here to 0.525.
// The gap follows with 5 * 0.015 = 0.075 more per level and the fall with 0.02 more, which gives
// 2.125 and 0.6.
constexpr Ponto kW08L07P12[] = {
    {2.125f, -0.6f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.525f}, {0.3f, 0},
};
constexpr Ponto kW08L07P13[] = {
    {2.125f, -0.6f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L07P14[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L07P15[] = {
    {0, 0}, {1.7724547f, 0},
};
constexpr Ponto kW08L07P16[] = {
    {0, 0}, {10, 0},
};
// Three plain gaps, 1.72, 1.61 and 1.75 wide, come before a single group of two small ramps. The
// plain gaps need no rounding and the group needs four steps of it. The group loses 2 * 0.375 =
// 0.75, and that is the drop from start to finish. Both ramps have a radius of 0.3 and parts of pi
// / 21; a ramp of 27.7 degrees holds three of them.
constexpr LevelStep kW08L07[] = {
    polyline(kW08L07P1),
    mode(1),
    append(kW08L07P2),
    append(kW08L07P3),
    mode(0),
    append(kW08L07P4),
    mode(1),
    append(kW08L07P5),
    append(kW08L07P6),
    mode(0),
    append(kW08L07P7),
    mode(1),
    append(kW08L07P8),
    append(kW08L07P9),
    mode(0),
    append(kW08L07P10),
    mode(1),
    append(kW08L07P11),
    rounding(3, 0.3f, pi(1, 21)),
    append(kW08L07P12),
    rounding(5, 0.3f, pi(1, 21)),
    append(kW08L07P13),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L07P14),
    append(kW08L07P15),
    append(kW08L07P16),
};

// Starts with a dip, 1.673 deep, after 3.77 of level track. It goes down at 31.6 degrees and up at
// 25.8. In parts of pi / 19 the two corners at the bottom hold three and two, so the five planks
// of the list become ten.
constexpr Ponto kW08L08P1[] = {
    {-0.5f, 0}, {3.7746434f, 0}, {2.7240396f, -1.6732541f}, {1.7209847f, 0},
    {3.4652922f, 1.6732541f}, {1.5f, 0},
};
constexpr Ponto kW08L08P2[] = {
    {0, 0}, {0.9380721f, 0}, {1, 0},
};
constexpr Ponto kW08L08P3[] = {
    {0, 0}, {3.1351762f, 0},
};
constexpr Ponto kW08L08P4[] = {
    {1.723014f, 0}, {3.248043f, 0},
};
constexpr Ponto kW08L08P5[] = {
    {0, 0}, {1.5f, 0}, {1.8536696f, 0}, {1, 0},
};
constexpr Ponto kW08L08P6[] = {
    {0, 0}, {1.2f, 0}, {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW08L08P7[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW08L08P8[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L08P9[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L08P10[] = {
    {0, 0}, {1.7988328f, 0}, {1, 0},
};
constexpr Ponto kW08L08P11[] = {
    {0, 0}, {2.7736914f, 0},
};
constexpr Ponto kW08L08P12[] = {
    {1.6911893f, 0}, {3.307157f, 0},
};
constexpr Ponto kW08L08P13[] = {
    {0, 0}, {1.5f, 0}, {1.6720129f, 0}, {1, 0},
};
constexpr Ponto kW08L08P14[] = {
    {0, 0}, {2.8488398f, 0},
};
constexpr Ponto kW08L08P15[] = {
    {1.8025315f, 0}, {2.6812289f, 0},
};
constexpr Ponto kW08L08P16[] = {
    {0, 0}, {1.5f, 0}, {1.3379316f, 0}, {1, 0},
};
constexpr Ponto kW08L08P17[] = {
    {0, 0}, {2.1877406f, 0},
};
constexpr Ponto kW08L08P18[] = {
    {1.7587571f, 0}, {2.3178434f, 0},
};
constexpr Ponto kW08L08P19[] = {
    {0, 0}, {1.5f, 0}, {1.3742462f, 0}, {1.0424329f, 0.7827289f},
    {1.0424329f, -0.7827289f}, {1.9938202f, 0}, {0.91652673f, 0.7129228f}, {0.91652673f, -0.7129228f},
    {1.5103539f, 0},
};
constexpr Ponto kW08L08P20[] = {
    {0, 0}, {1.953335f, 0}, {1, 0},
};
constexpr Ponto kW08L08P21[] = {
    {0, 0}, {3.1696146f, 0},
};
constexpr Ponto kW08L08P22[] = {
    {1.8149676f, 0}, {3.4668238f, 0},
};
constexpr Ponto kW08L08P23[] = {
    {0, 0}, {1.5f, 0}, {1.6850257f, 0}, {1, 0},
};
constexpr Ponto kW08L08P24[] = {
    {0, 0}, {1.2f, 0}, {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW08L08P25[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW08L08P26[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW08L08P27[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW08L08P28[] = {
    {0, 0}, {1.0769761f, 0},
};
constexpr Ponto kW08L08P29[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW08L08[] = {
    polyline(kW08L08P1),
    rounding(5, 1, pi(1, 19)),
    rounding(10, -1, pi(-1, 19)),
    append(kW08L08P2),
    mode(1),
    append(kW08L08P3),
    append(kW08L08P4),
    mode(0),
    append(kW08L08P5),
    mode(1),
    append(kW08L08P6),
    rounding(3, 0.29f, pi(1, 21)),
    append(kW08L08P7),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW08L08P8),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L08P9),
    append(kW08L08P10),
    mode(1),
    append(kW08L08P11),
    append(kW08L08P12),
    mode(0),
    append(kW08L08P13),
    mode(1),
    append(kW08L08P14),
    append(kW08L08P15),
    mode(0),
    append(kW08L08P16),
    mode(1),
    append(kW08L08P17),
    append(kW08L08P18),
    mode(0),
    append(kW08L08P19),
    rounding(8, 0.37f, pi(1, 21)),
    rounding(24, -0.37f, pi(-1, 21)),
    append(kW08L08P20),
    mode(1),
    append(kW08L08P21),
    append(kW08L08P22),
    mode(0),
    append(kW08L08P23),
    mode(1),
    append(kW08L08P24),
    rounding(3, 0.29f, pi(1, 21)),
    append(kW08L08P25),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW08L08P26),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW08L08P27),
    append(kW08L08P28),
    append(kW08L08P29),
};

constexpr Ponto kW09L01P1[] = {
    {2, 0}, {4.160203f, 0},
};
// A level run of 1.5 + 1.65 + 1 after the first hill and then a ramp of 0.855, or 29.7 degrees.
// Its landing is close, 2.64 away, but 0.578 lower, so the jump loses 0.222 of height.
constexpr Ponto kW09L01P2[] = {
    {0, 0}, {1.5f, 0}, {1.6456262f, 0}, {1, 0},
    {1.5f, 0.85514504f}, {0.3f, 0},
};
constexpr Ponto kW09L01P3[] = {
    {2.642594f, -0.5775843f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L01P4[] = {
    {0, 0}, {1.2900755f, 0},
};
constexpr Ponto kW09L01P5[] = {
    {0, 0}, {1.5f, 0}, {1.6087408f, 0},
};
constexpr Ponto kW09L01P6[] = {
    {0, 0}, {1.5f, 0}, {1.3060557f, 0},
};
// Eight waves of 0.3, up and down by 0.09. World 9 continues the washboards of worlds 1 and 7 with
// 0.003 more per level, up to 0.111 in level 8, where the slope of a wave is 20.3 degrees.
constexpr Ponto kW09L01P7[] = {
    {0, 0}, {0.3f, 0.09f}, {0.3f, -0.09f}, {0.3f, 0.09f},
    {0.3f, -0.09f}, {0.3f, 0.09f}, {0.3f, -0.09f}, {0.3f, 0.09f},
    {0.3f, -0.09f}, {1.5f, 0},
};
constexpr Ponto kW09L01P8[] = {
    {0, 0}, {1.9772046f, 0}, {1, 0}, {1.5f, 0.81238395f},
    {0.3f, 0},
};
constexpr Ponto kW09L01P9[] = {
    {3.4158044f, -0.71627456f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L01P10[] = {
    {0, 0}, {0.9047298f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L01P11[] = {
    {1.76054f, 0}, {3, 0}, {1.6572568f, 0}, {1, 0},
    {1.5f, 0.6636806f}, {0.3f, 0},
};
constexpr Ponto kW09L01P12[] = {
    {3.5515022f, -0.5390968f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L01P13[] = {
    {0, 0}, {0.9326235f, 0},
};
constexpr Ponto kW09L01P14[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW09L01[] = {
    polyline(kW09L01P1),
    arc(10, {0, 0}, {1, 0}, 2.7023618f, pi(0.240460883944551)),
    arc(20, {0, 0}, {0.7776437f, 0.62870526f}, -5.4047236f, pi(-0.480921767889102)),
    arc(10, {0, 0}, {0.7279767f, -0.6856019f}, 2.7023618f, pi(0.240460883944551)),
    append(kW09L01P2),
    rounding(5, 0.28f, pi(1, 21)),
    append(kW09L01P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L01P4),
    arc(10, {0, 0}, {1, 0}, 2.906486f, pi(0.22926761370428475)),
    arc(20, {0, 0}, {0.79714835f, 0.6037835f}, -5.812972f, pi(-0.4585352274085695)),
    arc(10, {0, 0}, {0.75163066f, -0.6595842f}, 2.906486f, pi(0.22926761370428475)),
    append(kW09L01P5),
    arc(10, {0, 0}, {1, 0}, -2.2480538f, pi(-0.20951418308816738)),
    arc(20, {0, 0}, {0.82961005f, -0.55834323f}, 4.4961076f, pi(0.41902836617633477)),
    arc(10, {0, 0}, {0.79108953f, 0.61170036f}, -2.2480538f, pi(-0.20951418308816738)),
    append(kW09L01P6),
    append(kW09L01P7),
    append(kW09L01P8),
    rounding(4, 0.29f, pi(1, 21)),
    append(kW09L01P9),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L01P10),
    append(kW09L01P11),
    rounding(5, 0.35f, pi(1, 21)),
    append(kW09L01P12),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L01P13),
    append(kW09L01P14),
};

constexpr Ponto kW09L02P1[] = {
    {2, 0}, {4.2819943f, 0},
};
constexpr Ponto kW09L02P2[] = {
    {0, 0}, {1.5f, 0}, {1.1215352f, 0},
};
// Twelve waves by 0.093, then 1.5 level. It stands between the first hill and the second, with
// another 1.84 level in kW09L02P4 after it, so the next arc starts from smooth ground and not from
// the edge of a wave.
constexpr Ponto kW09L02P3[] = {
    {0, 0}, {0.3f, 0.093f}, {0.3f, -0.093f}, {0.3f, 0.093f},
    {0.3f, -0.093f}, {0.3f, 0.093f}, {0.3f, -0.093f}, {0.3f, 0.093f},
    {0.3f, -0.093f}, {0.3f, 0.093f}, {0.3f, -0.093f}, {0.3f, 0.093f},
    {0.3f, -0.093f}, {1.5f, 0},
};
constexpr Ponto kW09L02P4[] = {
    {0, 0}, {1.8415287f, 0},
};
constexpr Ponto kW09L02P5[] = {
    {0, 0}, {1.5f, 0}, {1.058424f, 0}, {1, 0},
    {1.5f, 0.75365466f}, {0.3f, 0},
};
constexpr Ponto kW09L02P6[] = {
    {2.8147998f, -0.45086613f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L02P7[] = {
    {0, 0}, {1.8914067f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L02P8[] = {
    {1.8017018f, 0}, {3, 0}, {1.3030269f, 0},
};
constexpr Ponto kW09L02P9[] = {
    {0, 0}, {1.5f, 0}, {0.9289271f, 0},
};
constexpr Ponto kW09L02P10[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW09L02[] = {
    polyline(kW09L02P1),
    arc(10, {0, 0}, {1, 0}, 3.0596216f, pi(0.20102928363206998)),
    arc(20, {0, 0}, {0.842765f, 0.53828174f}, -6.119243f, pi(-0.40205856726413997)),
    arc(10, {0, 0}, {0.8071121f, -0.5903982f}, 3.0596216f, pi(0.20102928363206998)),
    append(kW09L02P2),
    append(kW09L02P3),
    append(kW09L02P4),
    arc(10, {0, 0}, {1, 0}, 2.1753004f, pi(0.2494834487326778)),
    arc(20, {0, 0}, {0.7613537f, 0.64833677f}, -4.3506007f, pi(-0.4989668974653556)),
    arc(10, {0, 0}, {0.7082533f, -0.70595837f}, 2.1753004f, pi(0.2494834487326778)),
    append(kW09L02P5),
    rounding(5, 0.31f, pi(1, 18)),
    append(kW09L02P6),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L02P7),
    append(kW09L02P8),
    arc(10, {0, 0}, {1, 0}, 2.6525207f, pi(0.23675699982683215)),
    arc(20, {0, 0}, {0.78418505f, 0.6205271f}, -5.3050413f, pi(-0.4735139996536643)),
    arc(10, {0, 0}, {0.735905f, -0.67708486f}, 2.6525207f, pi(0.23675699982683215)),
    append(kW09L02P9),
    append(kW09L02P10),
};

constexpr Ponto kW09L03P1[] = {
    {2, 0}, {4.013664f, 0},
};
constexpr Ponto kW09L03P2[] = {
    {0, 0}, {0.3f, 0.096f}, {0.3f, -0.096f}, {0.3f, 0.096f},
    {0.3f, -0.096f}, {0.3f, 0.096f}, {0.3f, -0.096f}, {0.3f, 0.096f},
    {0.3f, -0.096f}, {0.3f, 0.096f}, {0.3f, -0.096f}, {0.3f, 0.096f},
    {0.3f, -0.096f}, {1.5f, 0},
};
constexpr Ponto kW09L03P3[] = {
    {0, 0}, {1.479866f, 0},
};
constexpr Ponto kW09L03P4[] = {
    {0, 0}, {1.5f, 0}, {1.8510902f, 0},
};
constexpr Ponto kW09L03P5[] = {
    {0, 0}, {1.5f, 0}, {1.488582f, 0},
};
constexpr Ponto kW09L03P6[] = {
    {0, 0}, {1.5f, 0}, {0.88300216f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L03P7[] = {
    {1.6575199f, 0}, {3, 0}, {1.1160372f, 0},
};
constexpr Ponto kW09L03P8[] = {
    {0, 0}, {1.5f, 0}, {1.3347713f, 0},
};
// The second washboard of the level, with the same twelve waves by 0.096 as kW09L03P2. It comes
// after the last hill and is followed only by 1.94 of level track and the finish.
constexpr Ponto kW09L03P9[] = {
    {0, 0}, {0.3f, 0.096f}, {0.3f, -0.096f}, {0.3f, 0.096f},
    {0.3f, -0.096f}, {0.3f, 0.096f}, {0.3f, -0.096f}, {0.3f, 0.096f},
    {0.3f, -0.096f}, {0.3f, 0.096f}, {0.3f, -0.096f}, {0.3f, 0.096f},
    {0.3f, -0.096f}, {1.5f, 0},
};
constexpr Ponto kW09L03P10[] = {
    {0, 0}, {1.9354692f, 0},
};
constexpr Ponto kW09L03P11[] = {
    {0, 0}, {10, 0},
};
// Has no rounding: two washboards stay sharp on purpose of their waves, and the other lists are
// level. The four curves are a hill, a dip and two more hills. The third turns by 0.26624 half
// turns, or 47.9 degrees, the steepest here. The last hill stands behind the gap of 1.66 and is
// long and flat, with a radius of 3.11 and 37.3 degrees.
constexpr LevelStep kW09L03[] = {
    polyline(kW09L03P1),
    append(kW09L03P2),
    append(kW09L03P3),
    arc(10, {0, 0}, {1, 0}, 2.2807457f, pi(0.2606163639109779)),
    arc(20, {0, 0}, {0.7405718f, 0.6719772f}, -4.5614915f, pi(-0.5212327278219558)),
    arc(10, {0, 0}, {0.6831343f, -0.7302928f}, 2.2807457f, pi(0.2606163639109779)),
    append(kW09L03P4),
    arc(10, {0, 0}, {1, 0}, -2.763286f, pi(-0.2424445279536028)),
    arc(20, {0, 0}, {0.7741053f, -0.6330569f}, 5.526572f, pi(0.4848890559072056)),
    arc(10, {0, 0}, {0.7236901f, 0.6901251f}, -2.763286f, pi(-0.2424445279536028)),
    append(kW09L03P5),
    arc(10, {0, 0}, {1, 0}, 2.3328853f, pi(0.26624389968357787)),
    arc(20, {0, 0}, {0.7297864f, 0.6836752f}, -4.6657705f, pi(-0.5324877993671557)),
    arc(10, {0, 0}, {0.670117f, -0.74225545f}, 2.3328853f, pi(0.26624389968357787)),
    append(kW09L03P6),
    append(kW09L03P7),
    arc(10, {0, 0}, {1, 0}, 3.1104312f, pi(0.207175077254635)),
    arc(20, {0, 0}, {0.83328456f, 0.5528443f}, -6.2208624f, pi(-0.41435015450927)),
    arc(10, {0, 0}, {0.7955632f, -0.60587054f}, 3.1104312f, pi(0.207175077254635)),
    append(kW09L03P8),
    append(kW09L03P9),
    append(kW09L03P10),
    append(kW09L03P11),
};

// Opens with a high ramp, 0.917 over 1.5, or 31.4 degrees. Only 3.86 + 1 of level track lie
// between the start of the level and its foot, and the landing is 3.12 away.
constexpr Ponto kW09L04P1[] = {
    {2, 0}, {3.8594322f, 0}, {1, 0}, {1.5f, 0.91686064f},
    {0.3f, 0},
};
constexpr Ponto kW09L04P2[] = {
    {3.1181984f, -0.4332731f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L04P3[] = {
    {0, 0}, {1.9919084f, 0},
};
constexpr Ponto kW09L04P4[] = {
    {0, 0}, {1.5f, 0}, {1.8994534f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L04P5[] = {
    {1.557485f, 0}, {3, 0}, {0.83368814f, 0},
};
constexpr Ponto kW09L04P6[] = {
    {0, 0}, {1.5f, 0}, {1.9003924f, 0}, {1, 0},
    {1.5f, 0.6872368f}, {0.3f, 0},
};
constexpr Ponto kW09L04P7[] = {
    {3.6448178f, -0.45325425f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L04P8[] = {
    {0, 0}, {1.6869202f, 0},
};
constexpr Ponto kW09L04P9[] = {
    {0, 0}, {10, 0},
};
// Two jumps, two hills and one gap. The first ramp is the higher, 0.917 against 0.687, so its foot
// has a radius of 0.26 and the other 0.34. The radii of the hills are small, 2.13 and 2.33, while
// their angles are large, 48.7 and 46.9 degrees, so the hills are short and steep. The second hill
// stands 3 + 0.83 behind the gap, the shortest approach to a curve in this level.
constexpr LevelStep kW09L04[] = {
    polyline(kW09L04P1),
    rounding(4, 0.26f, pi(1, 21)),
    append(kW09L04P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L04P3),
    arc(10, {0, 0}, {1, 0}, 2.134576f, pi(0.2705846797357094)),
    arc(20, {0, 0}, {0.7213407f, 0.6925804f}, -4.269152f, pi(-0.5411693594714188)),
    arc(10, {0, 0}, {0.6599329f, -0.75132453f}, 2.134576f, pi(0.2705846797357094)),
    append(kW09L04P4),
    append(kW09L04P5),
    arc(10, {0, 0}, {1, 0}, 2.3271413f, pi(0.2603958637111575)),
    arc(20, {0, 0}, {0.74099064f, 0.67151535f}, -4.6542826f, pi(-0.520791727422315)),
    arc(10, {0, 0}, {0.68364f, -0.7298194f}, 2.3271413f, pi(0.2603958637111575)),
    append(kW09L04P6),
    rounding(5, 0.34f, pi(1, 21)),
    append(kW09L04P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L04P8),
    append(kW09L04P9),
};

// The highest ramp of world 9: 0.992 over 1.5, or 33.5 degrees. Its landing lies 3.22 away and
// only 0.308 lower, so the slope starts well above the ground before the jump and ends 0.184 above
// it. The track gains height here instead of losing it.
constexpr Ponto kW09L05P1[] = {
    {2, 0}, {3.8624833f, 0}, {1, 0}, {1.5f, 0.99169004f},
    {0.3f, 0},
};
constexpr Ponto kW09L05P2[] = {
    {3.221468f, -0.307596f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L05P3[] = {
    {0, 0}, {1.5864385f, 0},
};
constexpr Ponto kW09L05P4[] = {
    {0, 0}, {1.5f, 0}, {1.901257f, 0}, {1, 0},
    {1.5f, 0.82732296f}, {0.3f, 0},
};
constexpr Ponto kW09L05P5[] = {
    {3.5391352f, -0.5798323f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L05P6[] = {
    {0, 0}, {1.4445875f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L05P7[] = {
    {1.5790098f, 0}, {3, 0}, {0.9376939f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L05P8[] = {
    {1.7804163f, 0}, {3, 0}, {1.390575f, 0},
};
constexpr Ponto kW09L05P9[] = {
    {0, 0}, {0.3f, 0.102f}, {0.3f, -0.102f}, {0.3f, 0.102f},
    {0.3f, -0.102f}, {0.3f, 0.102f}, {0.3f, -0.102f}, {0.3f, 0.102f},
    {0.3f, -0.102f}, {0.3f, 0.102f}, {0.3f, -0.102f}, {0.3f, 0.102f},
    {0.3f, -0.102f}, {1.5f, 0},
};
// The third ramp of the level, 0.909 high, with the shortest run-up: 0.81 + 1 level after the
// washboard with its own 1.5. The landing is 3.06 away and 0.613 lower.
constexpr Ponto kW09L05P10[] = {
    {0, 0}, {0.8141246f, 0}, {1, 0}, {1.5f, 0.90853375f},
    {0.3f, 0},
};
constexpr Ponto kW09L05P11[] = {
    {3.0649161f, -0.6126037f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L05P12[] = {
    {0, 0}, {1.8189802f, 0},
};
constexpr Ponto kW09L05P13[] = {
    {0, 0}, {1.5f, 0}, {1.7099599f, 0},
};
constexpr Ponto kW09L05P14[] = {
    {0, 0}, {10, 0},
};
// Three jumps, two hills, two gaps and a washboard. The radii 0.24, 0.29 and 0.26 belong to ramps
// of 0.992, 0.827 and 0.909. The first jump ends 0.184 higher than it starts, the second and the
// third 0.253 and 0.204 lower, so the three together lose 0.273. The washboard kW09L05P9 lies
// directly before the list with the third ramp, and the count 4 of its rounding stops at the join.
constexpr LevelStep kW09L05[] = {
    polyline(kW09L05P1),
    rounding(4, 0.24f, pi(1, 21)),
    append(kW09L05P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L05P3),
    arc(10, {0, 0}, {1, 0}, 2.3590372f, pi(0.2520636310745258)),
    arc(20, {0, 0}, {0.75660366f, 0.65387374f}, -4.7180743f, pi(-0.5041272621490516)),
    arc(10, {0, 0}, {0.7025077f, -0.7116761f}, 2.3590372f, pi(0.2520636310745258)),
    append(kW09L05P4),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW09L05P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L05P6),
    append(kW09L05P7),
    append(kW09L05P8),
    append(kW09L05P9),
    append(kW09L05P10),
    rounding(4, 0.26f, pi(1, 21)),
    append(kW09L05P11),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L05P12),
    arc(10, {0, 0}, {1, 0}, 2.4204748f, pi(0.2733997436768777)),
    arc(20, {0, 0}, {0.71580535f, 0.6982998f}, -4.8409495f, pi(-0.5467994873537554)),
    arc(10, {0, 0}, {0.6532627f, -0.75713134f}, 2.4204748f, pi(0.2733997436768777)),
    append(kW09L05P13),
    append(kW09L05P14),
};

constexpr Ponto kW09L06P1[] = {
    {2, 0}, {4.0378485f, 0},
};
constexpr Ponto kW09L06P2[] = {
    {0, 0}, {0.3f, 0.105f}, {0.3f, -0.105f}, {0.3f, 0.105f},
    {0.3f, -0.105f}, {0.3f, 0.105f}, {0.3f, -0.105f}, {0.3f, 0.105f},
    {0.3f, -0.105f}, {1.5f, 0},
};
constexpr Ponto kW09L06P3[] = {
    {0, 0}, {0.845082f, 0},
};
constexpr Ponto kW09L06P4[] = {
    {0, 0}, {1.5f, 0}, {1.7867322f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L06P5[] = {
    {1.5867923f, 0}, {3, 0}, {1.9237752f, 0},
};
constexpr Ponto kW09L06P6[] = {
    {0, 0}, {1.5f, 0}, {1.44181f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L06P7[] = {
    {1.601789f, 0}, {3, 0}, {1.7955694f, 0},
};
constexpr Ponto kW09L06P8[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW09L06[] = {
    polyline(kW09L06P1),
    append(kW09L06P2),
    append(kW09L06P3),
    arc(10, {0, 0}, {1, 0}, 2.999073f, pi(0.2741293477288359)),
    arc(20, {0, 0}, {0.71436334f, 0.699775f}, -5.998146f, pi(-0.5482586954576718)),
    arc(10, {0, 0}, {0.6515255f, -0.75862676f}, 2.999073f, pi(0.2741293477288359)),
    append(kW09L06P4),
    append(kW09L06P5),
    arc(10, {0, 0}, {1, 0}, -2.8419337f, pi(-0.20744720426224958)),
    arc(20, {0, 0}, {0.832859f, -0.5534853f}, 5.6838675f, pi(0.41489440852449916)),
    arc(10, {0, 0}, {0.79504496f, 0.6065505f}, -2.8419337f, pi(-0.20744720426224958)),
    append(kW09L06P6),
    append(kW09L06P7),
    append(kW09L06P8),
};

constexpr Ponto kW09L07P1[] = {
    {2, 0}, {4.1234627f, 0},
};
constexpr Ponto kW09L07P2[] = {
    {0, 0}, {1.5f, 0}, {0.9488189f, 0},
};
constexpr Ponto kW09L07P3[] = {
    {0, 0}, {1.5f, 0}, {1.6637708f, 0},
};
constexpr Ponto kW09L07P4[] = {
    {0, 0}, {0.3f, 0.108f}, {0.3f, -0.108f}, {0.3f, 0.108f},
    {0.3f, -0.108f}, {0.3f, 0.108f}, {0.3f, -0.108f}, {0.3f, 0.108f},
    {0.3f, -0.108f}, {0.3f, 0.108f}, {0.3f, -0.108f}, {0.3f, 0.108f},
    {0.3f, -0.108f}, {1.5f, 0},
};
constexpr Ponto kW09L07P5[] = {
    {0, 0}, {1.6624848f, 0},
};
constexpr Ponto kW09L07P6[] = {
    {0, 0}, {1.5f, 0}, {1.0943906f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L07P7[] = {
    {1.7075958f, 0}, {3, 0}, {0.8307253f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L07P8[] = {
    {1.6553396f, 0}, {3, 0}, {1.3365366f, 0}, {1, 0},
    {1.5f, 0.78742236f}, {0.3f, 0},
};
// The widest landing of world 9, 4.23 from the lip. It is only 0.391 lower, and as the ramp rises
// by 0.787 the track loses just 0.104 over the jump.
constexpr Ponto kW09L07P9[] = {
    {4.228509f, -0.391317f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW09L07P10[] = {
    {0, 0}, {1.2044656f, 0},
};
constexpr Ponto kW09L07P11[] = {
    {0, 0}, {1.5f, 0}, {1.2556593f, 0},
};
constexpr Ponto kW09L07P12[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW09L07[] = {
    polyline(kW09L07P1),
    arc(10, {0, 0}, {1, 0}, 2.8601787f, pi(0.23422545346842885)),
    arc(20, {0, 0}, {0.7886065f, 0.6148982f}, -5.7203574f, pi(-0.4684509069368577)),
    arc(10, {0, 0}, {0.74126655f, -0.67121077f}, 2.8601787f, pi(0.23422545346842885)),
    append(kW09L07P2),
    arc(10, {0, 0}, {1, 0}, -2.5740316f, pi(-0.275931516377568)),
    arc(20, {0, 0}, {0.71078837f, -0.7034059f}, 5.148063f, pi(0.551863032755136)),
    arc(10, {0, 0}, {0.64721996f, 0.7623033f}, -2.5740316f, pi(-0.275931516377568)),
    append(kW09L07P3),
    append(kW09L07P4),
    append(kW09L07P5),
    arc(10, {0, 0}, {1, 0}, 3.350914f, pi(0.2546462781586017)),
    arc(20, {0, 0}, {0.75180876f, 0.6593812f}, -6.701828f, pi(-0.5092925563172034)),
    arc(10, {0, 0}, {0.6967104f, -0.7173525f}, 3.350914f, pi(0.2546462781586017)),
    append(kW09L07P6),
    append(kW09L07P7),
    append(kW09L07P8),
    rounding(5, 0.3f, pi(1, 21)),
    append(kW09L07P9),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW09L07P10),
    arc(10, {0, 0}, {1, 0}, 2.5722406f, pi(0.24778326103907308)),
    arc(20, {0, 0}, {0.7644615f, 0.64466935f}, -5.144481f, pi(-0.49556652207814617)),
    arc(10, {0, 0}, {0.71201396f, -0.7021653f}, 2.5722406f, pi(0.24778326103907308)),
    append(kW09L07P11),
    append(kW09L07P12),
};

constexpr Ponto kW09L08P1[] = {
    {2, 0}, {3.826678f, 0},
};
constexpr Ponto kW09L08P2[] = {
    {0, 0}, {0.3f, 0.111f}, {0.3f, -0.111f}, {0.3f, 0.111f},
    {0.3f, -0.111f}, {0.3f, 0.111f}, {0.3f, -0.111f}, {0.3f, 0.111f},
    {0.3f, -0.111f}, {0.3f, 0.111f}, {0.3f, -0.111f}, {0.3f, 0.111f},
    {0.3f, -0.111f}, {1.5f, 0},
};
constexpr Ponto kW09L08P3[] = {
    {0, 0}, {1.9092622f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L08P4[] = {
    {1.7569834f, 0}, {3, 0}, {1.3590872f, 0},
};
constexpr Ponto kW09L08P5[] = {
    {0, 0}, {1.5f, 0}, {1.4557273f, 0}, {1.5f, 0},
};
constexpr Ponto kW09L08P6[] = {
    {1.6831158f, 0}, {3, 0}, {0.85599166f, 0},
};
constexpr Ponto kW09L08P7[] = {
    {0, 0}, {10, 0},
};
// A short level with a washboard, two gaps of 1.76 and 1.68 and one hill between the gaps. The
// hill has the steepest angle of world 9, 0.29577 half turns or 53.2 degrees, so its middle arc
// starts at 47.9 degrees with {0.670, 0.742} and its last one at {0.598, -0.801}. It is built from
// 10, 20 and 10 parts, which makes each part turn by 5.3 degrees.
constexpr LevelStep kW09L08[] = {
    polyline(kW09L08P1),
    append(kW09L08P2),
    append(kW09L08P3),
    append(kW09L08P4),
    arc(10, {0, 0}, {1, 0}, 2.3591962f, pi(0.29577383440258925)),
    arc(20, {0, 0}, {0.67022765f, 0.74215555f}, -4.7183924f, pi(-0.5915476688051785)),
    arc(10, {0, 0}, {0.5984744f, -0.801142f}, 2.3591962f, pi(0.29577383440258925)),
    append(kW09L08P5),
    append(kW09L08P6),
    append(kW09L08P7),
};

constexpr Ponto kW10L01P1[] = {
    {-0.5f, 0}, {3.3318026f, 0}, {2.7298155f, -1.6312236f}, {1.7581842f, 0},
    {3.2390776f, 1.6312236f}, {1.5f, 0},
};
constexpr Ponto kW10L01P2[] = {
    {0, 0}, {1.6422279f, 0},
};
constexpr Ponto kW10L01P3[] = {
    {0, 0}, {1.5f, 0}, {1.4757413f, 0},
};
constexpr Ponto kW10L01P4[] = {
    {0, 0}, {1.5f, 0}, {0.91685027f, 0}, {1.5f, 0},
};
// A gap of 1.77 and a dip in one list. The dip is 1.689 deep and goes down at 30.3 degrees and up
// at 25.6, much like the one of kW10L01P1 at the start of the level. It has six planks because of
// the 3 to land on.
constexpr Ponto kW10L01P5[] = {
    {1.7727404f, 0}, {3, 0}, {1.4567279f, 0}, {2.8878834f, -1.68863f},
    {1.4298286f, 0}, {3.5273905f, 1.68863f}, {1.5f, 0},
};
constexpr Ponto kW10L01P6[] = {
    {0, 0}, {1.3723269f, 0},
};
constexpr Ponto kW10L01P7[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW10L01[] = {
    polyline(kW10L01P1),
    rounding(5, 1, pi(1, 19)),
    rounding(10, -1, pi(-1, 19)),
    append(kW10L01P2),
    arc(10, {0, 0}, {1, 0}, 2.8876817f, pi(0.22391736177016716)),
    arc(20, {0, 0}, {0.8061905f, 0.591656f}, -5.7753634f, pi(-0.4478347235403343)),
    arc(10, {0, 0}, {0.7626105f, -0.646858f}, 2.8876817f, pi(0.22391736177016716)),
    append(kW10L01P3),
    arc(10, {0, 0}, {1, 0}, 2.9879627f, pi(0.2307984913298792)),
    arc(20, {0, 0}, {0.7945275f, 0.6072282f}, -5.9759254f, pi(-0.4615969826597584)),
    arc(10, {0, 0}, {0.74844974f, -0.6631915f}, 2.9879627f, pi(0.2307984913298792)),
    append(kW10L01P4),
    append(kW10L01P5),
    rounding(6, 1, pi(1, 19)),
    rounding(11, -1, pi(-1, 19)),
    append(kW10L01P6),
    append(kW10L01P7),
};

constexpr Ponto kW10L02P1[] = {
    {-0.5f, 0}, {3.4264822f, 0}, {1, 0},
};
// A drop of 2.04, the deepest of this level, that leads to the first stair. Its last plank is {1,
// 0}, as before any step or drop: the next list goes on 0.3 across and 0.48 down.
constexpr Ponto kW10L02P2[] = {
    {0.4f, -2.0407128f}, {3, 0}, {1.0793586f, 0}, {1, 0},
};
constexpr Ponto kW10L02P3[] = {
    {0.3f, -0.48f}, {1.5582625f, 0},
};
constexpr Ponto kW10L02P4[] = {
    {0.3f, -0.48f}, {1.3730137f, 0}, {1.5f, 0}, {1.989348f, 0},
    {2.894636f, -1.7090163f}, {1.9847714f, 0}, {3.8682866f, 1.7090163f}, {1.5f, 0},
};
constexpr Ponto kW10L02P5[] = {
    {0, 0}, {1.3403503f, 0}, {1, 0},
};
constexpr Ponto kW10L02P6[] = {
    {0.4f, -1.5084875f}, {3, 0}, {1.2912275f, 0}, {3.2250116f, -1.7924688f},
    {1.8933817f, 0}, {3.4747927f, 1.7924688f}, {1.5f, 0},
};
constexpr Ponto kW10L02P7[] = {
    {0, 0}, {1.018717f, 0}, {1, 0},
};
constexpr Ponto kW10L02P8[] = {
    {0.4f, -1.8945535f}, {3, 0}, {1.7921846f, 0},
};
constexpr Ponto kW10L02P9[] = {
    {0, 0}, {1.5f, 0}, {1.5290103f, 0}, {1, 0},
};
constexpr Ponto kW10L02P10[] = {
    {0.4f, -1.5337443f}, {3, 0}, {1.871103f, 0},
};
constexpr Ponto kW10L02P11[] = {
    {0, 0}, {1.5f, 0}, {1.5254703f, 0}, {1, 0},
};
constexpr Ponto kW10L02P12[] = {
    {0.3f, -0.48f}, {1.674769f, 0},
};
constexpr Ponto kW10L02P13[] = {
    {0.3f, -0.48f}, {1.7247075f, 0}, {1.5f, 0}, {1.8660109f, 0},
    {2.496175f, -1.3593379f}, {1.8200445f, 0}, {3.1969745f, 1.3593379f}, {1.5f, 0},
};
constexpr Ponto kW10L02P14[] = {
    {0, 0}, {1.7114455f, 0}, {1, 0},
};
constexpr Ponto kW10L02P15[] = {
    {0.4f, -2.0030937f}, {3, 0}, {0.8860174f, 0}, {1, 0},
};
constexpr Ponto kW10L02P16[] = {
    {0.3f, -0.48f}, {1.3193011f, 0},
};
constexpr Ponto kW10L02P17[] = {
    {0.3f, -0.48f}, {1.3501387f, 0},
};
constexpr Ponto kW10L02P18[] = {
    {0.3f, -0.48f}, {1.3769139f, 0},
};
constexpr Ponto kW10L02P19[] = {
    {0.3f, -0.48f}, {1.4107391f, 0}, {1.5f, 0}, {0.8249393f, 0},
};
constexpr Ponto kW10L02P20[] = {
    {0, 0}, {1.5f, 0}, {1.9841092f, 0}, {1.5f, 0},
};
constexpr Ponto kW10L02P21[] = {
    {1.561321f, 0}, {3, 0}, {1.2146308f, 0}, {1, 0},
};
constexpr Ponto kW10L02P22[] = {
    {0.3f, -0.48f}, {1.5558231f, 0},
};
constexpr Ponto kW10L02P23[] = {
    {0.3f, -0.48f}, {1.6520555f, 0},
};
constexpr Ponto kW10L02P24[] = {
    {0.3f, -0.48f}, {1.2074542f, 0},
};
// The end of a stair of four steps that is followed at once by another stair. This list ends in
// {1, 0} like the lists before a drop, and kW10L02P26 goes on with the first of three more steps.
constexpr Ponto kW10L02P25[] = {
    {0.3f, -0.48f}, {1.2908591f, 0}, {1.5f, 0}, {1.157832f, 0},
    {1, 0},
};
constexpr Ponto kW10L02P26[] = {
    {0.3f, -0.48f}, {1.7304685f, 0},
};
constexpr Ponto kW10L02P27[] = {
    {0.3f, -0.48f}, {1.2603323f, 0},
};
constexpr Ponto kW10L02P28[] = {
    {0.3f, -0.48f}, {1.2340678f, 0}, {1.5f, 0}, {1.514327f, 0},
};
constexpr Ponto kW10L02P29[] = {
    {0, 0}, {10, 0},
};
// The level with the most loss of height in world 10: fifteen stair steps of 0.48 make 7.2, and
// five drops between 1.51 and 2.04 make another 8.98. The stairs have 2, 2, 4, 4 and 3 steps.
// Three hills and three dips of planks are spread among them. Where a stair runs into a dip, the
// count of the rounding includes the last tread, 7 planks instead of 6, while the earlier steps of
// the stair lie outside it.
constexpr LevelStep kW10L02[] = {
    polyline(kW10L02P1),
    append(kW10L02P2),
    append(kW10L02P3),
    append(kW10L02P4),
    rounding(7, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW10L02P5),
    append(kW10L02P6),
    rounding(6, 1, pi(1, 18)),
    rounding(10, -1, pi(-1, 18)),
    append(kW10L02P7),
    append(kW10L02P8),
    arc(10, {0, 0}, {1, 0}, 2.6669426f, pi(0.21165335909746638)),
    arc(20, {0, 0}, {0.82621783f, 0.5633508f}, -5.333885f, pi(-0.42330671819493276)),
    arc(10, {0, 0}, {0.78696084f, -0.61700296f}, 2.6669426f, pi(0.21165335909746638)),
    append(kW10L02P9),
    append(kW10L02P10),
    arc(10, {0, 0}, {1, 0}, 2.4067142f, pi(0.23256074128665283)),
    arc(20, {0, 0}, {0.791492f, 0.61117953f}, -4.8134284f, pi(-0.46512148257330566)),
    arc(10, {0, 0}, {0.7447667f, -0.6673249f}, 2.4067142f, pi(0.23256074128665283)),
    append(kW10L02P11),
    append(kW10L02P12),
    append(kW10L02P13),
    rounding(7, 1, pi(1, 21)),
    rounding(12, -1, pi(-1, 21)),
    append(kW10L02P14),
    append(kW10L02P15),
    append(kW10L02P16),
    append(kW10L02P17),
    append(kW10L02P18),
    append(kW10L02P19),
    arc(10, {0, 0}, {1, 0}, 2.7678504f, pi(0.2583413988134791)),
    arc(20, {0, 0}, {0.7448788f, 0.66719973f}, -5.535701f, pi(-0.5166827976269582)),
    arc(10, {0, 0}, {0.6883362f, -0.7253918f}, 2.7678504f, pi(0.2583413988134791)),
    append(kW10L02P20),
    append(kW10L02P21),
    append(kW10L02P22),
    append(kW10L02P23),
    append(kW10L02P24),
    append(kW10L02P25),
    append(kW10L02P26),
    append(kW10L02P27),
    append(kW10L02P28),
    append(kW10L02P29),
};

// A dip of 1.467 with steep sides, 31.7 degrees down and 28.7 up. Both corners at the bottom hold
// three parts of pi / 21, so the count goes from 5 to 11, and the radius is 0.96.
constexpr Ponto kW10L03P1[] = {
    {-0.5f, 0}, {3.683336f, 0}, {2.3731534f, -1.4671016f}, {1.0985513f, 0},
    {2.6842203f, 1.4671016f}, {1.5f, 0},
};
constexpr Ponto kW10L03P2[] = {
    {0, 0}, {1.082028f, 0}, {1, 0},
};
constexpr Ponto kW10L03P3[] = {
    {0.4f, -1.7122548f}, {3, 0}, {1.4866486f, 0},
};
constexpr Ponto kW10L03P4[] = {
    {0, 0}, {1.5f, 0}, {1.6129336f, 0}, {1, 0},
};
constexpr Ponto kW10L03P5[] = {
    {0.3f, -0.495f}, {1.4699498f, 0},
};
constexpr Ponto kW10L03P6[] = {
    {0.3f, -0.495f}, {1.4095691f, 0}, {1.5f, 0}, {1.6532197f, 0},
    {1.5f, 0},
};
constexpr Ponto kW10L03P7[] = {
    {1.5883083f, 0}, {3, 0}, {0.8667854f, 0},
};
constexpr Ponto kW10L03P8[] = {
    {0, 0}, {1.5f, 0}, {1.1950614f, 0}, {1, 0},
};
constexpr Ponto kW10L03P9[] = {
    {0.3f, -0.495f}, {1.4918435f, 0},
};
constexpr Ponto kW10L03P10[] = {
    {0.3f, -0.495f}, {1.6547071f, 0},
};
// The third step of a stair and a dip of 1.410 in one list of eight pairs. The dip has sides of
// 26.4 and 24.9 degrees, two parts of pi / 18 each, so 7 becomes 11.
constexpr Ponto kW10L03P11[] = {
    {0.3f, -0.495f}, {1.684804f, 0}, {1.5f, 0}, {1.6251533f, 0},
    {2.843719f, -1.4101852f}, {1.5659558f, 0}, {3.043237f, 1.4101852f}, {1.5f, 0},
};
constexpr Ponto kW10L03P12[] = {
    {0, 0}, {1.9687793f, 0},
};
constexpr Ponto kW10L03P13[] = {
    {0, 0}, {10, 0},
};
// Dips at both ends, with two hills, a gap and two stairs between them. The stairs go down by
// 0.495 per step, two steps the first time and three the second, 2.475 in all; with the drop of
// 1.712 the lists lose 4.187. The second hill is steep for its size, 49 degrees with a radius of
// 2.29, and is reached 3 + 0.87 behind the gap of 1.59.
constexpr LevelStep kW10L03[] = {
    polyline(kW10L03P1),
    rounding(5, 0.96f, pi(1, 21)),
    rounding(11, -0.96f, pi(-1, 21)),
    append(kW10L03P2),
    append(kW10L03P3),
    arc(10, {0, 0}, {1, 0}, 2.3211906f, pi(0.22284949332434417)),
    arc(20, {0, 0}, {0.80797327f, 0.58921915f}, -4.642381f, pi(-0.44569898664868834)),
    arc(10, {0, 0}, {0.76477623f, -0.644296f}, 2.3211906f, pi(0.22284949332434417)),
    append(kW10L03P4),
    append(kW10L03P5),
    append(kW10L03P6),
    append(kW10L03P7),
    arc(10, {0, 0}, {1, 0}, 2.2931566f, pi(0.27207972291325433)),
    arc(20, {0, 0}, {0.7184066f, 0.6956234f}, -4.5863132f, pi(-0.5441594458265087)),
    arc(10, {0, 0}, {0.6563968f, -0.7544158f}, 2.2931566f, pi(0.27207972291325433)),
    append(kW10L03P8),
    append(kW10L03P9),
    append(kW10L03P10),
    append(kW10L03P11),
    rounding(7, 1, pi(1, 18)),
    rounding(11, -1, pi(-1, 18)),
    append(kW10L03P12),
    append(kW10L03P13),
};

constexpr Ponto kW10L04P1[] = {
    {-0.5f, 0}, {3.1065097f, 0}, {2.1301758f, -1.3655939f}, {1.0619012f, 0},
    {3.2847095f, 1.3655939f}, {1.5f, 0},
};
constexpr Ponto kW10L04P2[] = {
    {0, 0}, {1.85028f, 0},
};
constexpr Ponto kW10L04P3[] = {
    {0, 0}, {1.5f, 0}, {1.3454581f, 0},
};
constexpr Ponto kW10L04P4[] = {
    {0, 0}, {1.5f, 0}, {1.8580527f, 0},
};
constexpr Ponto kW10L04P5[] = {
    {0, 0}, {1.5f, 0}, {0.9748299f, 0}, {1, 0},
};
constexpr Ponto kW10L04P6[] = {
    {0.3f, -0.51f}, {1.2165416f, 0},
};
constexpr Ponto kW10L04P7[] = {
    {0.3f, -0.51f}, {1.3186703f, 0}, {1.5f, 0}, {1.5522654f, 0},
    {1.5f, 0},
};
// A gap of 1.58, 3 + 1.22 of level track and a dip whose near side is steep, 33.5 degrees, against
// 27 on the far side. In parts of 10 degrees these hold three and two, which makes 11 of the six
// planks.
constexpr Ponto kW10L04P8[] = {
    {1.582141f, 0}, {3, 0}, {1.222226f, 0}, {2.3750641f, -1.5725688f},
    {1.6707904f, 0}, {3.087101f, 1.5725688f}, {1.5f, 0},
};
constexpr Ponto kW10L04P9[] = {
    {0, 0}, {0.8620259f, 0}, {1, 0},
};
constexpr Ponto kW10L04P10[] = {
    {0.3f, -0.51f}, {1.7507887f, 0},
};
constexpr Ponto kW10L04P11[] = {
    {0.3f, -0.51f}, {1.6943227f, 0},
};
constexpr Ponto kW10L04P12[] = {
    {0.3f, -0.51f}, {1.2485034f, 0},
};
constexpr Ponto kW10L04P13[] = {
    {0.3f, -0.51f}, {1.2509403f, 0}, {1.5f, 0}, {1.3453801f, 0},
    {1, 0},
};
constexpr Ponto kW10L04P14[] = {
    {0.3f, -0.51f}, {1.7762542f, 0},
};
constexpr Ponto kW10L04P15[] = {
    {0.3f, -0.51f}, {1.4372222f, 0},
};
constexpr Ponto kW10L04P16[] = {
    {0.3f, -0.51f}, {1.7911199f, 0},
};
// The last step of a stair, with a dip of 1.326 after 1.53 + 1.5 + 1.46 of level track. The two
// slopes, 26.2 and 25.3 degrees, are nearly the same, and so is the number of planks at their
// feet, two each.
constexpr Ponto kW10L04P17[] = {
    {0.3f, -0.51f}, {1.5269367f, 0}, {1.5f, 0}, {1.4637638f, 0},
    {2.6919024f, -1.3259681f}, {1.1457424f, 0}, {2.8013442f, 1.3259681f}, {1.5f, 0},
};
constexpr Ponto kW10L04P18[] = {
    {0, 0}, {1.3134596f, 0},
};
constexpr Ponto kW10L04P19[] = {
    {0, 0}, {10, 0},
};
// Three hills follow the first dip, with 43.3, 40.7 and 43.9 degrees, and then stairs take over.
// They have 2, 4 and 4 steps of 0.51 and lower the track by 5.1. The two stairs of four steps are
// joined: kW10L04P13 ends the first with 1.5 + 1.35 + 1 of level track, and kW10L04P14 begins the
// next. All of the steps are separate lists, since each starts with an offset that carries no
// plank.
constexpr LevelStep kW10L04[] = {
    polyline(kW10L04P1),
    rounding(5, 0.9f, pi(1, 21)),
    rounding(10, -0.9f, pi(-1, 21)),
    append(kW10L04P2),
    arc(10, {0, 0}, {1, 0}, 2.7905555f, pi(0.24052058668045836)),
    arc(20, {0, 0}, {0.7775375f, 0.6288365f}, -5.581111f, pi(-0.48104117336091673)),
    arc(10, {0, 0}, {0.7278481f, -0.6857384f}, 2.7905555f, pi(0.24052058668045836)),
    append(kW10L04P3),
    arc(10, {0, 0}, {1, 0}, 2.8679154f, pi(0.22600189084665373)),
    arc(20, {0, 0}, {0.8026894f, 0.5963973f}, -5.735831f, pi(-0.45200378169330746)),
    arc(10, {0, 0}, {0.75835806f, -0.65183824f}, 2.8679154f, pi(0.22600189084665373)),
    append(kW10L04P4),
    arc(10, {0, 0}, {1, 0}, 2.7545388f, pi(0.24387290606143275)),
    arc(20, {0, 0}, {0.7715423f, 0.636178f}, -5.5090775f, pi(-0.4877458121228655)),
    arc(10, {0, 0}, {0.72058594f, -0.69336563f}, 2.7545388f, pi(0.24387290606143275)),
    append(kW10L04P5),
    append(kW10L04P6),
    append(kW10L04P7),
    append(kW10L04P8),
    rounding(6, 1, pi(1, 18)),
    rounding(11, -1, pi(-1, 18)),
    append(kW10L04P9),
    append(kW10L04P10),
    append(kW10L04P11),
    append(kW10L04P12),
    append(kW10L04P13),
    append(kW10L04P14),
    append(kW10L04P15),
    append(kW10L04P16),
    append(kW10L04P17),
    rounding(7, 1, pi(1, 18)),
    rounding(11, -1, pi(-1, 18)),
    append(kW10L04P18),
    append(kW10L04P19),
};

constexpr Ponto kW10L05P1[] = {
    {-0.5f, 0}, {3.4965534f, 0},
};
constexpr Ponto kW10L05P2[] = {
    {0, 0}, {1.5f, 0}, {1.7611307f, 0}, {1, 0},
};
constexpr Ponto kW10L05P3[] = {
    {0.4f, -1.8084116f}, {3, 0}, {1.2618297f, 0}, {1.5f, 0},
};
constexpr Ponto kW10L05P4[] = {
    {1.6011217f, 0}, {3, 0}, {0.9490686f, 0}, {1.5f, 0},
};
constexpr Ponto kW10L05P5[] = {
    {1.7117783f, 0}, {3, 0}, {1.8586102f, 0},
};
constexpr Ponto kW10L05P6[] = {
    {0, 0}, {1.5f, 0}, {1.8015853f, 0}, {1, 0},
};
// A drop of 1.84 and then the deepest dip of world 10, 1.933 down over 3.02, or 32.6 degrees, and
// up over 4.01, or 25.7 degrees. The bottom of the dip lies 3.77 below the track in front of the
// drop. The radius of its corners is 0.74.
constexpr Ponto kW10L05P7[] = {
    {0.4f, -1.8401188f}, {3, 0}, {0.87552077f, 0}, {3.0193453f, -1.9330299f},
    {1.5869039f, 0}, {4.008047f, 1.9330299f}, {1.5f, 0},
};
constexpr Ponto kW10L05P8[] = {
    {0, 0}, {1.0504758f, 0}, {1, 0},
};
constexpr Ponto kW10L05P9[] = {
    {0.4f, -2.370949f}, {3, 0}, {1.3432242f, 0},
};
constexpr Ponto kW10L05P10[] = {
    {0, 0}, {10, 0},
};
// Two hills, two gaps in a row, three drops and a dip. The second hill turns by 0.30146 half
// turns, or 54.3 degrees, with a radius of only 2.27, so it is short and steep. The three drops of
// 1.808, 1.840 and 2.371 add up to 6.020. The dip is rounded with 0.74 and goes from 6 to 11
// planks. The last drop leads onto 3 + 1.34 of level track and from there to the finish.
constexpr LevelStep kW10L05[] = {
    polyline(kW10L05P1),
    arc(10, {0, 0}, {1, 0}, 2.4217525f, pi(0.25551313729422515)),
    arc(20, {0, 0}, {0.7501904f, 0.6612219f}, -4.843505f, pi(-0.5110262745884503)),
    arc(10, {0, 0}, {0.69475424f, -0.7192472f}, 2.4217525f, pi(0.25551313729422515)),
    append(kW10L05P2),
    append(kW10L05P3),
    append(kW10L05P4),
    append(kW10L05P5),
    arc(10, {0, 0}, {1, 0}, 2.269663f, pi(0.30145537215286344)),
    arc(20, {0, 0}, {0.6582196f, 0.752826f}, -4.539326f, pi(-0.6029107443057269)),
    arc(10, {0, 0}, {0.58408016f, -0.811696f}, 2.269663f, pi(0.30145537215286344)),
    append(kW10L05P6),
    append(kW10L05P7),
    rounding(6, 0.74f, pi(1, 18)),
    rounding(11, -0.74f, pi(-1, 18)),
    append(kW10L05P8),
    append(kW10L05P9),
    append(kW10L05P10),
};

constexpr Ponto kW10L06P1[] = {
    {-0.5f, 0}, {3.2851114f, 0}, {1, 0},
};
constexpr Ponto kW10L06P2[] = {
    {0.4f, -2.4584413f}, {3, 0}, {1.7764618f, 0}, {1, 0},
};
constexpr Ponto kW10L06P3[] = {
    {0.3f, -0.54f}, {1.5148494f, 0},
};
constexpr Ponto kW10L06P4[] = {
    {0.3f, -0.54f}, {1.3607f, 0},
};
constexpr Ponto kW10L06P5[] = {
    {0.3f, -0.54f}, {1.3413378f, 0},
};
// The fourth step of the first stair and a dip with unequal sides, 32 degrees down and 25.4 up.
// The far side holds 2.97 parts of pi / 21, so nearly a third one, but only two count, and the
// second count is 7 + 3 + 2 = 12.
constexpr Ponto kW10L06P6[] = {
    {0.3f, -0.54f}, {1.2111491f, 0}, {1.5f, 0}, {0.9278827f, 0},
    {2.9074557f, -1.8157307f}, {1.7859031f, 0}, {3.8157184f, 1.8157307f}, {1.5f, 0},
};
constexpr Ponto kW10L06P7[] = {
    {0, 0}, {1.828162f, 0}, {1, 0},
};
constexpr Ponto kW10L06P8[] = {
    {0.3f, -0.54f}, {1.3768398f, 0},
};
constexpr Ponto kW10L06P9[] = {
    {0.3f, -0.54f}, {1.5755016f, 0},
};
constexpr Ponto kW10L06P10[] = {
    {0.3f, -0.54f}, {1.6500072f, 0},
};
constexpr Ponto kW10L06P11[] = {
    {0.3f, -0.54f}, {1.6810666f, 0}, {1.5f, 0}, {1.4852165f, 0},
    {1.5f, 0},
};
constexpr Ponto kW10L06P12[] = {
    {1.6090288f, 0}, {3, 0}, {1.3817191f, 0}, {1.5f, 0},
};
// Stands behind the second of two gaps and holds a dip of 1.836. Its sides of 32.9 and 28 degrees
// both give three parts of pi / 21, so the count doubles from 6 to 12, the same number as after
// the stair and dip of kW10L06P6 by another sum.
constexpr Ponto kW10L06P13[] = {
    {1.6310979f, 0}, {3, 0}, {1.007153f, 0}, {2.8413281f, -1.8357686f},
    {1.9975175f, 0}, {3.4560456f, 1.8357686f}, {1.5f, 0},
};
constexpr Ponto kW10L06P14[] = {
    {0, 0}, {1.5789132f, 0}, {1, 0},
};
constexpr Ponto kW10L06P15[] = {
    {0.3f, -0.54f}, {1.4968593f, 0},
};
constexpr Ponto kW10L06P16[] = {
    {0.3f, -0.54f}, {1.3320774f, 0},
};
constexpr Ponto kW10L06P17[] = {
    {0.3f, -0.54f}, {1.3697397f, 0},
};
constexpr Ponto kW10L06P18[] = {
    {0.3f, -0.54f}, {1.5631851f, 0}, {1.5f, 0}, {0.97895783f, 0},
};
constexpr Ponto kW10L06P19[] = {
    {0, 0}, {10, 0},
};
// No curves: a drop, three stairs of four steps each, two gaps and two dips. The twelve steps of
// 0.54 make 6.48, the drop adds 2.458, and the dips give back what they take, so the finish lies
// 8.938 below the start. The steps are appended one by one and none of them is rounded; each of
// the two dips has its own pair of roundings with radii of 0.8 and 0.85.
constexpr LevelStep kW10L06[] = {
    polyline(kW10L06P1),
    append(kW10L06P2),
    append(kW10L06P3),
    append(kW10L06P4),
    append(kW10L06P5),
    append(kW10L06P6),
    rounding(7, 0.8f, pi(1, 21)),
    rounding(12, -0.8f, pi(-1, 21)),
    append(kW10L06P7),
    append(kW10L06P8),
    append(kW10L06P9),
    append(kW10L06P10),
    append(kW10L06P11),
    append(kW10L06P12),
    append(kW10L06P13),
    rounding(6, 0.85f, pi(1, 21)),
    rounding(12, -0.85f, pi(-1, 21)),
    append(kW10L06P14),
    append(kW10L06P15),
    append(kW10L06P16),
    append(kW10L06P17),
    append(kW10L06P18),
    append(kW10L06P19),
};

constexpr Ponto kW10L07P1[] = {
    {-0.5f, 0}, {4.058985f, 0},
};
constexpr Ponto kW10L07P2[] = {
    {0, 0}, {1.5f, 0}, {1.0774194f, 0}, {1.5f, 0},
};
constexpr Ponto kW10L07P3[] = {
    {1.8067985f, 0}, {3, 0}, {0.9090398f, 0}, {1.5f, 0},
};
constexpr Ponto kW10L07P4[] = {
    {1.7284293f, 0}, {3, 0}, {1.8396268f, 0}, {1, 0},
};
// A drop of 1.85 onto 3 + 0.85 of level track, and then a dip 1.665 deep with sides of 3.38 and
// 3.24. The slopes are 26.2 and 27.2 degrees, so two parts of pi / 18 lie at each bottom corner
// and 6 becomes 10.
constexpr Ponto kW10L07P5[] = {
    {0.4f, -1.8507531f}, {3, 0}, {0.8495067f, 0}, {3.3799286f, -1.6648989f},
    {1.3979515f, 0}, {3.2377446f, 1.6648989f}, {1.5f, 0},
};
constexpr Ponto kW10L07P6[] = {
    {0, 0}, {1.1377994f, 0},
};
constexpr Ponto kW10L07P7[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW10L07[] = {
    polyline(kW10L07P1),
    arc(10, {0, 0}, {1, 0}, 3.276157f, pi(0.3092217255787698)),
    arc(20, {0, 0}, {0.64153105f, 0.76709706f}, -6.552314f, pi(-0.6184434511575396)),
    arc(10, {0, 0}, {0.5641039f, -0.8257038f}, 3.276157f, pi(0.3092217255787698)),
    append(kW10L07P2),
    append(kW10L07P3),
    append(kW10L07P4),
    append(kW10L07P5),
    rounding(6, 0.91f, pi(1, 18)),
    rounding(10, -0.91f, pi(-1, 18)),
    append(kW10L07P6),
    append(kW10L07P7),
};

constexpr Ponto kW10L08P1[] = {
    {-0.5f, 0}, {3.4022434f, 0},
};
constexpr Ponto kW10L08P2[] = {
    {0, 0}, {1.5f, 0}, {1.1307709f, 0}, {1, 0},
};
// The deepest drop of world 10, 2.51, with 3 + 1.15 + 1 of level track behind it, after which a
// stair of four steps begins at once.
constexpr Ponto kW10L08P3[] = {
    {0.4f, -2.5136108f}, {3, 0}, {1.1545887f, 0}, {1, 0},
};
constexpr Ponto kW10L08P4[] = {
    {0.3f, -0.57f}, {1.7102587f, 0},
};
constexpr Ponto kW10L08P5[] = {
    {0.3f, -0.57f}, {1.7297295f, 0},
};
constexpr Ponto kW10L08P6[] = {
    {0.3f, -0.57f}, {1.6988558f, 0},
};
constexpr Ponto kW10L08P7[] = {
    {0.3f, -0.57f}, {1.3037777f, 0}, {1.5f, 0}, {1.3677932f, 0},
    {1.5f, 0},
};
constexpr Ponto kW10L08P8[] = {
    {1.8256866f, 0}, {3, 0}, {0.88298035f, 0},
};
constexpr Ponto kW10L08P9[] = {
    {0, 0}, {1.5f, 0}, {1.2811346f, 0}, {1.5f, 0},
};
constexpr Ponto kW10L08P10[] = {
    {1.6717068f, 0}, {3, 0}, {1.8555444f, 0},
};
constexpr Ponto kW10L08P11[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW10L08[] = {
    polyline(kW10L08P1),
    arc(10, {0, 0}, {1, 0}, 3.0213249f, pi(0.3088477450040593)),
    arc(20, {0, 0}, {0.6423418f, 0.7664183f}, -6.0426497f, pi(-0.6176954900081186)),
    arc(10, {0, 0}, {0.56507367f, -0.82504046f}, 3.0213249f, pi(0.3088477450040593)),
    append(kW10L08P2),
    append(kW10L08P3),
    append(kW10L08P4),
    append(kW10L08P5),
    append(kW10L08P6),
    append(kW10L08P7),
    append(kW10L08P8),
    arc(10, {0, 0}, {1, 0}, 3.0610614f, pi(0.29012670689372755)),
    arc(20, {0, 0}, {0.68199164f, 0.73135996f}, -6.122123f, pi(-0.5802534137874551)),
    arc(10, {0, 0}, {0.61259246f, -0.79039896f}, 3.0610614f, pi(0.29012670689372755)),
    append(kW10L08P9),
    append(kW10L08P10),
    append(kW10L08P11),
};

// World 13 starts at x = 1. The level begins with a jump: 4.06 + 1 of level track and a ramp of
// 0.854 over 1.5. The four planks after the start are the count of the first rounding.
constexpr Ponto kW13L01P1[] = {
    {1, 0}, {4.0565286f, 0}, {1, 0}, {1.5f, 0.8539259f},
    {0.3f, 0},
};
constexpr Ponto kW13L01P2[] = {
    {2.920988f, -0.5958784f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L01P3[] = {
    {0, 0}, {1.1281465f, 0}, {1, 0},
};
constexpr Ponto kW13L01P4[] = {
    {0.4f, -1.8148386f}, {3, 0}, {1.9643255f, 0}, {1, 0},
};
constexpr Ponto kW13L01P5[] = {
    {0, 0}, {1.2f, 0}, {1, 0.48f}, {0.3f, 0},
};
// World 13 uses the groups of small ramps of world 8 with the same relation between their numbers:
// 0.48 high, 5 * 0.48 - 0.5 = 1.9 wide and 4 / 3 * 0.48 - 0.1 = 0.54 down. In levels 1 to 7 of
// this world the height goes up by 0.015 each time, from 0.48 to 0.57.
constexpr Ponto kW13L01P6[] = {
    {1.9f, -0.54f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.48f}, {0.3f, 0},
};
constexpr Ponto kW13L01P7[] = {
    {1.9f, -0.54f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.48f}, {0.3f, 0},
};
constexpr Ponto kW13L01P8[] = {
    {1.9f, -0.54f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L01P9[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L01P10[] = {
    {0, 0}, {1.7979654f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L01P11[] = {
    {1.6029503f, 0}, {3, 0}, {1.885392f, 0},
};
constexpr Ponto kW13L01P12[] = {
    {0, 0}, {10, 0},
};
// A jump, a drop and a group of three small ramps, then one level gap. The heights add up without
// any curve: 0.242 lost at the jump, 1.815 at the drop and three hops of 0.36, so the finish is
// 3.137 below the start. mode(1) covers just the group. The drop right before it belongs to mode
// 0, and its closing {1, 0} joins the 1.2 of the first ramp list.
constexpr LevelStep kW13L01[] = {
    polyline(kW13L01P1),
    rounding(4, 0.28f, pi(1, 21)),
    append(kW13L01P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L01P3),
    append(kW13L01P4),
    mode(1),
    append(kW13L01P5),
    rounding(3, 0.32f, pi(1, 18)),
    append(kW13L01P6),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW13L01P7),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW13L01P8),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L01P9),
    append(kW13L01P10),
    append(kW13L01P11),
    append(kW13L01P12),
};

constexpr Ponto kW13L02P1[] = {
    {1, 0}, {3.6093829f, 0}, {1, 0},
};
// Drop after drop: this list goes down 2.23, and after 3 + 0.91 + 1 of level track the next one
// goes down another 1.80. Together they put the first group of small ramps 4.03 below the start.
constexpr Ponto kW13L02P2[] = {
    {0.4f, -2.2299922f}, {3, 0}, {0.9110857f, 0}, {1, 0},
};
constexpr Ponto kW13L02P3[] = {
    {0.4f, -1.7992449f}, {3, 0}, {1.4910661f, 0}, {1, 0},
};
constexpr Ponto kW13L02P4[] = {
    {0, 0}, {1.2f, 0}, {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW13L02P5[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW13L02P6[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW13L02P7[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L02P8[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L02P9[] = {
    {0, 0}, {1.9176985f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L02P10[] = {
    {1.6295378f, 0}, {3, 0}, {1.2160571f, 0}, {1, 0},
};
// The third drop, 1.89 deep, reached over the gap of kW13L02P10. The dip that follows begins 3 +
// 0.99 behind the landing, and as it starts level, it needs this ground without a slope.
constexpr Ponto kW13L02P11[] = {
    {0.4f, -1.8938614f}, {3, 0}, {0.99021465f, 0},
};
constexpr Ponto kW13L02P12[] = {
    {0, 0}, {1.5f, 0}, {1.9670403f, 0}, {1, 0},
};
constexpr Ponto kW13L02P13[] = {
    {0, 0}, {1.2f, 0}, {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW13L02P14[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW13L02P15[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW13L02P16[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L02P17[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L02P18[] = {
    {0, 0}, {1.0901295f, 0},
};
constexpr Ponto kW13L02P19[] = {
    {0, 0}, {10, 0},
};
// Two groups of three small ramps each, with three drops, a gap and a dip around them. A hop loses
// 0.365, so the six of them take 2.19. The dip is a curve of three arcs with negative first
// radius, -2.41, and turns by 36.3 degrees. Within a group the list with landing and ramp appears
// twice under different names but with equal values, and each copy is rounded with the count 5
// before the next is added.
constexpr LevelStep kW13L02[] = {
    polyline(kW13L02P1),
    append(kW13L02P2),
    append(kW13L02P3),
    mode(1),
    append(kW13L02P4),
    rounding(3, 0.32f, pi(1, 18)),
    append(kW13L02P5),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW13L02P6),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW13L02P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L02P8),
    append(kW13L02P9),
    append(kW13L02P10),
    append(kW13L02P11),
    arc(10, {0, 0}, {1, 0}, -2.4094746f, pi(-0.20146618291622514)),
    arc(20, {0, 0}, {0.84209937f, -0.5393224f}, 4.818949f, pi(0.4029323658324503)),
    arc(10, {0, 0}, {0.806301f, 0.59150547f}, -2.4094746f, pi(-0.20146618291622514)),
    append(kW13L02P12),
    mode(1),
    append(kW13L02P13),
    rounding(3, 0.32f, pi(1, 18)),
    append(kW13L02P14),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW13L02P15),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW13L02P16),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L02P17),
    append(kW13L02P18),
    append(kW13L02P19),
};

constexpr Ponto kW13L03P1[] = {
    {1, 0}, {3.798339f, 0}, {1, 0},
};
// A drop of 1.79 with a jump behind it. The ramp is 0.863 high, so its lip still lies 0.93 below
// the edge the drop started from, and the landing goes down by another 0.618.
constexpr Ponto kW13L03P2[] = {
    {0.4f, -1.7924415f}, {3, 0}, {1.8830969f, 0}, {1, 0},
    {1.5f, 0.863383f}, {0.3f, 0},
};
constexpr Ponto kW13L03P3[] = {
    {3.1824026f, -0.6176099f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L03P4[] = {
    {0, 0}, {1.1925075f, 0}, {1, 0}, {1.5f, 0.9557901f},
    {0.3f, 0},
};
constexpr Ponto kW13L03P5[] = {
    {3.4868526f, -0.54144514f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L03P6[] = {
    {0, 0}, {1.1085912f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L03P7[] = {
    {1.6360222f, 0}, {3, 0}, {1.5052437f, 0}, {1, 0},
};
constexpr Ponto kW13L03P8[] = {
    {0.4f, -2.3848426f}, {3, 0}, {1.0693437f, 0}, {1, 0},
};
constexpr Ponto kW13L03P9[] = {
    {0, 0}, {1.2f, 0}, {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW13L03P10[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW13L03P11[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L03P12[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L03P13[] = {
    {0, 0}, {1.1769189f, 0}, {1, 0},
};
constexpr Ponto kW13L03P14[] = {
    {0, 0}, {1.2f, 0}, {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW13L03P15[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW13L03P16[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.51f}, {0.3f, 0},
};
constexpr Ponto kW13L03P17[] = {
    {2.05f, -0.58f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L03P18[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L03P19[] = {
    {0, 0}, {1.9647639f, 0},
};
constexpr Ponto kW13L03P20[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW13L03[] = {
    polyline(kW13L03P1),
    append(kW13L03P2),
    rounding(5, 0.28f, pi(1, 21)),
    append(kW13L03P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L03P4),
    rounding(4, 0.25f, pi(1, 21)),
    append(kW13L03P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L03P6),
    append(kW13L03P7),
    append(kW13L03P8),
    mode(1),
    append(kW13L03P9),
    rounding(3, 0.31f, pi(1, 18)),
    append(kW13L03P10),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW13L03P11),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L03P12),
    append(kW13L03P13),
    mode(1),
    append(kW13L03P14),
    rounding(3, 0.31f, pi(1, 18)),
    append(kW13L03P15),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW13L03P16),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW13L03P17),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L03P18),
    append(kW13L03P19),
    append(kW13L03P20),
};

constexpr Ponto kW13L04P1[] = {
    {1, 0}, {4.321296f, 0}, {1, 0},
};
constexpr Ponto kW13L04P2[] = {
    {0.4f, -1.746442f}, {3, 0}, {1.5609535f, 0},
};
constexpr Ponto kW13L04P3[] = {
    {0, 0}, {1.5f, 0}, {1.3262737f, 0}, {1, 0},
};
constexpr Ponto kW13L04P4[] = {
    {0.4f, -2.100461f}, {3, 0}, {0.8211868f, 0}, {1, 0},
};
constexpr Ponto kW13L04P5[] = {
    {0, 0}, {1.2f, 0}, {1, 0.525f}, {0.3f, 0},
};
constexpr Ponto kW13L04P6[] = {
    {2.125f, -0.6f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.525f}, {0.3f, 0},
};
constexpr Ponto kW13L04P7[] = {
    {2.125f, -0.6f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L04P8[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L04P9[] = {
    {0, 0}, {1.5235062f, 0}, {1.5f, 0},
};
// A gap of 1.78 and then the highest ramp of world 13, 1.039 over 1.5, or 34.7 degrees. Its foot
// has a radius of 0.23 and is rounded at pi / 18, three parts of 10 degrees.
constexpr Ponto kW13L04P10[] = {
    {1.7780168f, 0}, {3, 0}, {1.6652403f, 0}, {1, 0},
    {1.5f, 1.0391695f}, {0.3f, 0},
};
constexpr Ponto kW13L04P11[] = {
    {3.503199f, -0.4380098f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L04P12[] = {
    {0, 0}, {1.5486431f, 0},
};
constexpr Ponto kW13L04P13[] = {
    {0, 0}, {10, 0},
};
// Two drops with a dip between them, a group of two small ramps, a gap and a jump. The dip starts
// 3 + 1.56 behind the first drop and turns by 41.2 degrees with a radius of -2.83. At its last arc
// the track climbs at the full 41.2 degrees, {0.753, 0.658}, and then levels out for the list
// after it. The jump loses little height, 1.039 - 0.438 - 0.5 = 0.101 gained in fact, so its far
// side is the higher one.
constexpr LevelStep kW13L04[] = {
    polyline(kW13L04P1),
    append(kW13L04P2),
    arc(10, {0, 0}, {1, 0}, -2.830472f, pi(-0.2287477900792256)),
    arc(20, {0, 0}, {0.7980349f, -0.60261124f}, 5.660944f, pi(0.4574955801584512)),
    arc(10, {0, 0}, {0.7527068f, 0.65835583f}, -2.830472f, pi(-0.2287477900792256)),
    append(kW13L04P3),
    append(kW13L04P4),
    mode(1),
    append(kW13L04P5),
    rounding(3, 0.3f, pi(1, 21)),
    append(kW13L04P6),
    rounding(5, 0.3f, pi(1, 21)),
    append(kW13L04P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L04P8),
    append(kW13L04P9),
    append(kW13L04P10),
    rounding(5, 0.23f, pi(1, 18)),
    append(kW13L04P11),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L04P12),
    append(kW13L04P13),
};

// The start pair has a height of 14 here, and x = 0 instead of 1 like the other levels of this
// world. Every later pair is an offset, so the whole track moves up by 14 without any other
// change. The level loses a good deal of height with three drops, four small hops and three jumps.
constexpr Ponto kW13L05P1[] = {
    {0, 14}, {3.1732147f, 0}, {1, 0},
};
constexpr Ponto kW13L05P2[] = {
    {0.4f, -2.1345172f}, {3, 0}, {1.553462f, 0},
};
constexpr Ponto kW13L05P3[] = {
    {0, 0}, {1.5f, 0}, {0.9586736f, 0}, {1, 0},
    {1.5f, 0.96525806f}, {0.3f, 0},
};
constexpr Ponto kW13L05P4[] = {
    {3.7468534f, -0.64467865f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L05P5[] = {
    {0, 0}, {0.9177106f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L05P6[] = {
    {1.5918827f, 0}, {3, 0}, {0.9765698f, 0}, {1, 0},
};
constexpr Ponto kW13L05P7[] = {
    {0, 0}, {1.2f, 0}, {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW13L05P8[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW13L05P9[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L05P10[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L05P11[] = {
    {0, 0}, {0.9499072f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L05P12[] = {
    {1.7912028f, 0}, {3, 0}, {1.5941161f, 0}, {1, 0},
};
constexpr Ponto kW13L05P13[] = {
    {0.4f, -2.526841f}, {3, 0}, {0.9491917f, 0}, {1, 0},
};
constexpr Ponto kW13L05P14[] = {
    {0, 0}, {1.2f, 0}, {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW13L05P15[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.54f}, {0.3f, 0},
};
constexpr Ponto kW13L05P16[] = {
    {2.2f, -0.62f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L05P17[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L05P18[] = {
    {0, 0}, {1.9379115f, 0}, {1, 0}, {1.5f, 0.84852964f},
    {0.3f, 0},
};
// The widest landing of world 13 but one, 4.49 from the lip and 0.763 below it. The ramp before it
// is 0.849 high, so the slope starts just 0.085 above the ground in front of the jump and ends
// 0.415 below it.
constexpr Ponto kW13L05P19[] = {
    {4.492078f, -0.76327217f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L05P20[] = {
    {0, 0}, {1.0041698f, 0}, {1, 0},
};
constexpr Ponto kW13L05P21[] = {
    {0.4f, -2.0894535f}, {3, 0}, {1.5349003f, 0}, {1, 0},
    {1.5f, 1.0342268f}, {0.3f, 0},
};
constexpr Ponto kW13L05P22[] = {
    {3.5495446f, -0.3446349f}, {2, -0.5f}, {2.5f, 0},
};
// Ends with a plank of only 0.1, after 1.67 of level track. The finish list joins it at the same
// height, so the shape of the track is the same as without it, but the number of planks is not.
constexpr Ponto kW13L05P23[] = {
    {0, 0}, {1.6677138f, 0}, {0.1f, 0},
};
constexpr Ponto kW13L05P24[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW13L05[] = {
    polyline(kW13L05P1),
    append(kW13L05P2),
    arc(10, {0, 0}, {1, 0}, -2.9630797f, pi(-0.249602038994407)),
    arc(20, {0, 0}, {0.76113623f, -0.648592f}, 5.9261594f, pi(0.499204077988814)),
    arc(10, {0, 0}, {0.7079903f, 0.7062222f}, -2.9630797f, pi(-0.249602038994407)),
    append(kW13L05P3),
    rounding(5, 0.25f, pi(1, 21)),
    append(kW13L05P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L05P5),
    append(kW13L05P6),
    mode(1),
    append(kW13L05P7),
    rounding(3, 0.29f, pi(1, 21)),
    append(kW13L05P8),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW13L05P9),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L05P10),
    append(kW13L05P11),
    append(kW13L05P12),
    append(kW13L05P13),
    mode(1),
    append(kW13L05P14),
    rounding(3, 0.29f, pi(1, 21)),
    append(kW13L05P15),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW13L05P16),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L05P17),
    append(kW13L05P18),
    rounding(4, 0.28f, pi(1, 21)),
    append(kW13L05P19),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L05P20),
    append(kW13L05P21),
    rounding(5, 0.24f, pi(1, 18)),
    append(kW13L05P22),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L05P23),
    append(kW13L05P24),
};

constexpr Ponto kW13L06P1[] = {
    {1, 0}, {3.8811662f, 0}, {1, 0},
};
constexpr Ponto kW13L06P2[] = {
    {0.4f, -2.5657465f}, {3, 0}, {1.8749964f, 0}, {1, 0},
    {1.5f, 0.9132722f}, {0.3f, 0},
};
// The widest landing of world 13: 4.57 from the lip, but only 0.335 lower. As the ramp in front
// rises by 0.913, the slope ends 0.078 above the ground before the jump.
constexpr Ponto kW13L06P3[] = {
    {4.5746536f, -0.33543035f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L06P4[] = {
    {0, 0}, {1.316232f, 0}, {1, 0},
};
constexpr Ponto kW13L06P5[] = {
    {0, 0}, {1.2f, 0}, {1, 0.555f}, {0.3f, 0},
};
constexpr Ponto kW13L06P6[] = {
    {2.275f, -0.64f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.555f}, {0.3f, 0},
};
constexpr Ponto kW13L06P7[] = {
    {2.275f, -0.64f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L06P8[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L06P9[] = {
    {0, 0}, {1.9071051f, 0}, {1, 0},
};
constexpr Ponto kW13L06P10[] = {
    {0.4f, -2.024464f}, {3, 0}, {1.4161929f, 0}, {1, 0},
    {1.5f, 0.8540073f}, {0.3f, 0},
};
constexpr Ponto kW13L06P11[] = {
    {4.160066f, -0.62489814f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L06P12[] = {
    {0, 0}, {1.0849057f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L06P13[] = {
    {1.8026662f, 0}, {3, 0}, {0.968504f, 0}, {1, 0},
    {1.5f, 0.8192891f}, {0.3f, 0},
};
constexpr Ponto kW13L06P14[] = {
    {3.5277236f, -0.433277f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L06P15[] = {
    {0, 0}, {1.7816042f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L06P16[] = {
    {1.622407f, 0}, {3, 0}, {1.5260531f, 0},
};
constexpr Ponto kW13L06P17[] = {
    {0, 0}, {10, 0},
};
// Three jumps, two of them behind a drop in the same list, a group of two small ramps and two
// gaps. The ramps of the group are 0.555 high, so the hops are 2.275 wide and lose 0.385 each.
// Drops of 2.566 and 2.024, 0.77 for the hops and the small changes at the jumps add up to a
// finish 5.667 below the start. The run-up to the third ramp begins behind a gap of 1.80.
constexpr LevelStep kW13L06[] = {
    polyline(kW13L06P1),
    append(kW13L06P2),
    rounding(5, 0.26f, pi(1, 21)),
    append(kW13L06P3),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L06P4),
    mode(1),
    append(kW13L06P5),
    rounding(3, 0.28f, pi(1, 21)),
    append(kW13L06P6),
    rounding(5, 0.28f, pi(1, 21)),
    append(kW13L06P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L06P8),
    append(kW13L06P9),
    append(kW13L06P10),
    rounding(5, 0.28f, pi(1, 21)),
    append(kW13L06P11),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L06P12),
    append(kW13L06P13),
    rounding(5, 0.29f, pi(1, 21)),
    append(kW13L06P14),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L06P15),
    append(kW13L06P16),
    append(kW13L06P17),
};

constexpr Ponto kW13L07P1[] = {
    {1, 0}, {3.029688f, 0}, {1, 0},
};
// The highest small ramp of the table, 0.57 up over 1, or 29.7 degrees. It comes right after the
// start of the level, with 3.03 + 1 + 1.2 of level track as its run-up. The hops that belong to it
// are 2.35 wide.
constexpr Ponto kW13L07P2[] = {
    {0, 0}, {1.2f, 0}, {1, 0.57f}, {0.3f, 0},
};
constexpr Ponto kW13L07P3[] = {
    {2.35f, -0.66f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.57f}, {0.3f, 0},
};
constexpr Ponto kW13L07P4[] = {
    {2.35f, -0.66f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L07P5[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L07P6[] = {
    {0, 0}, {1.5435942f, 0}, {1, 0}, {1.5f, 0.92870414f},
    {0.3f, 0},
};
constexpr Ponto kW13L07P7[] = {
    {4.081827f, -0.7335299f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L07P8[] = {
    {0, 0}, {1.681903f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L07P9[] = {
    {1.7989748f, 0}, {3, 0}, {1.624076f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L07P10[] = {
    {1.8055662f, 0}, {3, 0}, {1.9872586f, 0}, {1, 0},
};
constexpr Ponto kW13L07P11[] = {
    {0.4f, -2.4119797f}, {3, 0}, {1.9116002f, 0}, {1, 0},
};
constexpr Ponto kW13L07P12[] = {
    {0.4f, -2.5295613f}, {3, 0}, {0.86749315f, 0},
};
constexpr Ponto kW13L07P13[] = {
    {0, 0}, {10, 0},
};
// A group of small ramps, a jump, two gaps in a row and two drops in a row. The drops are the
// deepest pair of the table to follow each other, 2.412 and 2.530, with 3 + 1.91 + 1 of level
// track between them. With 0.78 for the hops and 0.305 for the jump the finish is 6.026 below the
// start. The gaps are 1.80 and 1.81 wide and keep the height.
constexpr LevelStep kW13L07[] = {
    polyline(kW13L07P1),
    mode(1),
    append(kW13L07P2),
    rounding(3, 0.28f, pi(1, 21)),
    append(kW13L07P3),
    rounding(5, 0.28f, pi(1, 21)),
    append(kW13L07P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L07P5),
    append(kW13L07P6),
    rounding(4, 0.26f, pi(1, 21)),
    append(kW13L07P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L07P8),
    append(kW13L07P9),
    append(kW13L07P10),
    append(kW13L07P11),
    append(kW13L07P12),
    append(kW13L07P13),
};

constexpr Ponto kW13L08P1[] = {
    {1, 0}, {4.481436f, 0}, {1, 0},
};
constexpr Ponto kW13L08P2[] = {
    {0.4f, -2.0343034f}, {3, 0}, {0.8405829f, 0}, {1, 0},
};
constexpr Ponto kW13L08P3[] = {
    {0.4f, -1.9587643f}, {3, 0}, {1.7903906f, 0}, {1, 0},
    {1.5f, 0.7868981f}, {0.3f, 0},
};
constexpr Ponto kW13L08P4[] = {
    {3.1704345f, -0.4942892f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L08P5[] = {
    {0, 0}, {0.9490034f, 0}, {1, 0},
};
constexpr Ponto kW13L08P6[] = {
    {0, 0}, {1.2f, 0}, {1, 0.4995f}, {0.3f, 0},
};
// The ramps of this level are 0.4995 high and leave the even steps of 0.015 that levels 1 to 7
// keep. The rule for the rest still holds: 5 * 0.4995 - 0.5 = 1.9975 for the gap and 4 / 3 *
// 0.4995 - 0.1 = 0.566 for the fall.
constexpr Ponto kW13L08P7[] = {
    {1.9975f, -0.566f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.4995f}, {0.3f, 0},
};
constexpr Ponto kW13L08P8[] = {
    {1.9975f, -0.566f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.4995f}, {0.3f, 0},
};
constexpr Ponto kW13L08P9[] = {
    {1.9975f, -0.566f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L08P10[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L08P11[] = {
    {0, 0}, {1.6463447f, 0}, {1, 0},
};
constexpr Ponto kW13L08P12[] = {
    {0.4f, -1.9230245f}, {3, 0}, {0.84925634f, 0}, {1, 0},
};
constexpr Ponto kW13L08P13[] = {
    {0, 0}, {1.2f, 0}, {1, 0.4995f}, {0.3f, 0},
};
constexpr Ponto kW13L08P14[] = {
    {1.9975f, -0.566f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.4995f}, {0.3f, 0},
};
constexpr Ponto kW13L08P15[] = {
    {1.9975f, -0.566f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.4995f}, {0.3f, 0},
};
constexpr Ponto kW13L08P16[] = {
    {1.9975f, -0.566f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW13L08P17[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW13L08P18[] = {
    {0, 0}, {1.7220118f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L08P19[] = {
    {1.531695f, 0}, {3, 0}, {1.8950384f, 0}, {1.5f, 0},
};
constexpr Ponto kW13L08P20[] = {
    {1.6716293f, 0}, {3, 0}, {1.1867876f, 0}, {1, 0},
    {1.5f, 0.7016959f}, {0.3f, 0},
};
constexpr Ponto kW13L08P21[] = {
    {3.5119066f, -0.3303396f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW13L08P22[] = {
    {0, 0}, {1.9153012f, 0}, {1, 0},
};
constexpr Ponto kW13L08P23[] = {
    {0.4f, -2.2435737f}, {3, 0}, {0.9136731f, 0},
};
constexpr Ponto kW13L08P24[] = {
    {0, 0}, {1.5f, 0}, {1.9960986f, 0},
};
constexpr Ponto kW13L08P25[] = {
    {0, 0}, {10, 0},
};
// Brings together what the world has: four drops, two jumps, two groups of three small ramps, two
// gaps and a dip at the end. The drops add up to 2.034 + 1.959 + 1.923 + 2.244 = 8.160 and the six
// hops to 2.199. The two groups hold the same values, so one changed height has to be carried into
// all eight of their lists. The dip is the only curve; it turns by 40.1 degrees and starts behind
// the last drop.
constexpr LevelStep kW13L08[] = {
    polyline(kW13L08P1),
    append(kW13L08P2),
    append(kW13L08P3),
    rounding(5, 0.3f, pi(1, 21)),
    append(kW13L08P4),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L08P5),
    mode(1),
    append(kW13L08P6),
    rounding(3, 0.31f, pi(1, 18)),
    append(kW13L08P7),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW13L08P8),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW13L08P9),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L08P10),
    append(kW13L08P11),
    append(kW13L08P12),
    mode(1),
    append(kW13L08P13),
    rounding(3, 0.31f, pi(1, 18)),
    append(kW13L08P14),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW13L08P15),
    rounding(5, 0.31f, pi(1, 24)),
    append(kW13L08P16),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW13L08P17),
    append(kW13L08P18),
    append(kW13L08P19),
    append(kW13L08P20),
    rounding(5, 0.33f, pi(1, 21)),
    append(kW13L08P21),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW13L08P22),
    append(kW13L08P23),
    arc(10, {0, 0}, {1, 0}, -2.7675617f, pi(-0.22263956700691412)),
    arc(20, {0, 0}, {0.80832285f, -0.5887395f}, 5.5351233f, pi(0.44527913401382824)),
    arc(10, {0, 0}, {0.76520103f, 0.64379144f}, -2.7675617f, pi(-0.22263956700691412)),
    append(kW13L08P24),
    append(kW13L08P25),
};

// World 14 starts at x = 3, level 8 excepted. The first curve begins at the end of this single
// plank of 4.32, so the plank is all the run-up there is.
constexpr Ponto kW14L01P1[] = {
    {3, 0}, {4.316044f, 0},
};
constexpr Ponto kW14L01P2[] = {
    {0, 0}, {1.5f, 0}, {1.4082083f, 0}, {1, 0},
};
constexpr Ponto kW14L01P3[] = {
    {0, 0}, {2.9325309f, 0},
};
constexpr Ponto kW14L01P4[] = {
    {1.7077847f, 0}, {2.9719558f, 0},
};
constexpr Ponto kW14L01P5[] = {
    {0, 0}, {1.5f, 0}, {1.2430505f, 0},
};
constexpr Ponto kW14L01P6[] = {
    {0, 0}, {1.5f, 0}, {1.0471402f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L01P7[] = {
    {1.7060388f, 0}, {3, 0}, {1.5711774f, 0}, {1, 0},
};
constexpr Ponto kW14L01P8[] = {
    {0, 0}, {1.2f, 0}, {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW14L01P9[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW14L01P10[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.495f}, {0.3f, 0},
};
constexpr Ponto kW14L01P11[] = {
    {1.975f, -0.56f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW14L01P12[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW14L01P13[] = {
    {0, 0}, {1.751759f, 0}, {1, 0}, {1.5f, 0.69051445f},
    {0.3f, 0},
};
constexpr Ponto kW14L01P14[] = {
    {2.9066412f, -0.5240905f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L01P15[] = {
    {0, 0}, {1.610474f, 0},
};
constexpr Ponto kW14L01P16[] = {
    {0, 0}, {10, 0},
};
// Combines the features of the earlier worlds: two hills of arcs, a gap in mode 1, a gap in mode
// 0, three small ramps and a jump. The two gaps are almost equally wide, 1.708 and 1.706. They
// differ in their build: in mode 1 the plank on each side is a list of its own between mode(1) and
// mode(0), in mode 0 the gap is just the first pair of a list with 3 to land on.
constexpr LevelStep kW14L01[] = {
    polyline(kW14L01P1),
    arc(10, {0, 0}, {1, 0}, 2.6631052f, pi(0.24793123369432654)),
    arc(20, {0, 0}, {0.76419175f, 0.64498913f}, -5.3262105f, pi(-0.4958624673886531)),
    arc(10, {0, 0}, {0.71168745f, -0.70249623f}, 2.6631052f, pi(0.24793123369432654)),
    append(kW14L01P2),
    mode(1),
    append(kW14L01P3),
    append(kW14L01P4),
    mode(0),
    append(kW14L01P5),
    arc(10, {0, 0}, {1, 0}, 2.9083774f, pi(0.2199849746682098)),
    arc(20, {0, 0}, {0.8127189f, 0.58265597f}, -5.816755f, pi(-0.4399699493364196)),
    arc(10, {0, 0}, {0.77054334f, -0.63738763f}, 2.9083774f, pi(0.2199849746682098)),
    append(kW14L01P6),
    append(kW14L01P7),
    mode(1),
    append(kW14L01P8),
    rounding(3, 0.32f, pi(1, 18)),
    append(kW14L01P9),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW14L01P10),
    rounding(5, 0.32f, pi(1, 24)),
    append(kW14L01P11),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW14L01P12),
    append(kW14L01P13),
    rounding(4, 0.34f, pi(1, 21)),
    append(kW14L01P14),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L01P15),
    append(kW14L01P16),
};

constexpr Ponto kW14L02P1[] = {
    {3, 0}, {4.1223564f, 0}, {1, 0},
};
constexpr Ponto kW14L02P2[] = {
    {0, 0}, {2.183129f, 0},
};
constexpr Ponto kW14L02P3[] = {
    {1.683778f, 0}, {2.6474178f, 0},
};
constexpr Ponto kW14L02P4[] = {
    {0, 0}, {1.5f, 0}, {1.5350348f, 0}, {1, 0},
};
constexpr Ponto kW14L02P5[] = {
    {0.3f, -0.51f}, {1.3416028f, 0},
};
constexpr Ponto kW14L02P6[] = {
    {0.3f, -0.51f}, {1.2391038f, 0},
};
constexpr Ponto kW14L02P7[] = {
    {0.3f, -0.51f}, {1.3884298f, 0},
};
constexpr Ponto kW14L02P8[] = {
    {0.3f, -0.51f}, {1.6860543f, 0}, {1.5f, 0}, {1.3551381f, 0},
    {1, 0},
};
constexpr Ponto kW14L02P9[] = {
    {0, 0}, {2.0879073f, 0},
};
constexpr Ponto kW14L02P10[] = {
    {1.6154072f, 0}, {2.774699f, 0},
};
constexpr Ponto kW14L02P11[] = {
    {0, 0}, {1.5f, 0}, {1.6695797f, 0}, {1, 0},
};
constexpr Ponto kW14L02P12[] = {
    {0.3f, -0.51f}, {1.4307703f, 0},
};
constexpr Ponto kW14L02P13[] = {
    {0.3f, -0.51f}, {1.7829928f, 0},
};
constexpr Ponto kW14L02P14[] = {
    {0.3f, -0.51f}, {1.4083725f, 0},
};
// A step of a stair and a jump in one list: 0.51 down, a tread of 1.41, 1.5 + 1.68 + 1 of level
// track and a ramp of 0.831. It has six planks, and so the rounding of the foot counts 6.
constexpr Ponto kW14L02P15[] = {
    {0.3f, -0.51f}, {1.4135401f, 0}, {1.5f, 0}, {1.68285f, 0},
    {1, 0}, {1.5f, 0.8310845f}, {0.3f, 0},
};
constexpr Ponto kW14L02P16[] = {
    {4.222676f, -0.6820676f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L02P17[] = {
    {0, 0}, {1.6623783f, 0}, {1, 0},
};
constexpr Ponto kW14L02P18[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW14L02P19[] = {
    {0.3f, -1.5f}, {3, -1}, {3, 0},
};
constexpr Ponto kW14L02P20[] = {
    {0, 0}, {1.4839672f, 0}, {1, 0},
};
constexpr Ponto kW14L02P21[] = {
    {0.3f, -0.51f}, {1.572157f, 0},
};
constexpr Ponto kW14L02P22[] = {
    {0.3f, -0.51f}, {1.6179603f, 0}, {1.5f, 0}, {1.0797981f, 0},
    {1, 0}, {1.5f, 0.92594695f}, {0.3f, 0},
};
constexpr Ponto kW14L02P23[] = {
    {3.2222006f, -0.3484157f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L02P24[] = {
    {0, 0}, {1.6215415f, 0},
};
constexpr Ponto kW14L02P25[] = {
    {0, 0}, {10, 0},
};
// Stairs of 4, 4 and 2 steps of 0.51, of which the second and the third run into a jump. Between
// the jumps stands a loop of 270 degrees in mode 1. Its arc is one step, followed by mode(0) and
// the ground that catches the fall, and these three must stay together. The two plain gaps in mode
// 1 are 1.68 and 1.62 wide. The stairs alone lower the track by 5.1.
constexpr LevelStep kW14L02[] = {
    polyline(kW14L02P1),
    mode(1),
    append(kW14L02P2),
    append(kW14L02P3),
    mode(0),
    append(kW14L02P4),
    append(kW14L02P5),
    append(kW14L02P6),
    append(kW14L02P7),
    append(kW14L02P8),
    mode(1),
    append(kW14L02P9),
    append(kW14L02P10),
    mode(0),
    append(kW14L02P11),
    append(kW14L02P12),
    append(kW14L02P13),
    append(kW14L02P14),
    append(kW14L02P15),
    rounding(6, 0.29f, pi(1, 21)),
    append(kW14L02P16),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L02P17),
    mode(1),
    append(kW14L02P18),
    arc(25, {0.4f, -0.1f}, {1.4f, -0.1f}, 0.85f, pi(3, 2)),
    mode(0),
    append(kW14L02P19),
    rounding(2, 0.6f, pi(1, 18)),
    append(kW14L02P20),
    append(kW14L02P21),
    append(kW14L02P22),
    rounding(6, 0.26f, pi(1, 21)),
    append(kW14L02P23),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L02P24),
    append(kW14L02P25),
};

constexpr Ponto kW14L03P1[] = {
    {3, 0}, {4.283948f, 0}, {1, 0}, {1.5f, 0.91330993f},
    {0.3f, 0},
};
constexpr Ponto kW14L03P2[] = {
    {2.7350698f, -0.7439839f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L03P3[] = {
    {0, 0}, {1.8237878f, 0},
};
constexpr Ponto kW14L03P4[] = {
    {0, 0}, {1.5f, 0}, {1.5904076f, 0}, {1, 0},
    {1.5f, 0.673471f}, {0.3f, 0},
};
constexpr Ponto kW14L03P5[] = {
    {2.8504784f, -0.41096082f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L03P6[] = {
    {0, 0}, {1.5169209f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L03P7[] = {
    {1.4635146f, 0}, {3, 0}, {1.6416041f, 0}, {1, 0},
};
constexpr Ponto kW14L03P8[] = {
    {0, 0}, {1.2f, 0}, {1, 0.4575f}, {0.3f, 0},
};
// The ramps here are 0.4575 high, which gives gaps of 1.7875 and falls of 0.51. They are lower
// than in level 1 of this world, where the height is 0.495.
constexpr Ponto kW14L03P9[] = {
    {1.7875f, -0.51f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.4575f}, {0.3f, 0},
};
constexpr Ponto kW14L03P10[] = {
    {1.7875f, -0.51f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW14L03P11[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW14L03P12[] = {
    {0, 0}, {1.717034f, 0},
};
constexpr Ponto kW14L03P13[] = {
    {0, 0}, {10, 0},
};
// Two jumps, a hill between them, a gap and a group of two small ramps. The ramps of the jumps are
// very different, 0.913 and 0.673 high, with radii of 0.26 and 0.35, but their landings are about
// equally far, 2.74 and 2.85. The first is much lower, 0.744 against 0.411, so the jumps lose
// 0.331 and 0.237. The hill turns by 39 degrees.
constexpr LevelStep kW14L03[] = {
    polyline(kW14L03P1),
    rounding(4, 0.26f, pi(1, 21)),
    append(kW14L03P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L03P3),
    arc(10, {0, 0}, {1, 0}, 2.9608502f, pi(0.21686641086557434)),
    arc(20, {0, 0}, {0.81782484f, 0.5754672f}, -5.9217005f, pi(-0.4337328217311487)),
    arc(10, {0, 0}, {0.7767509f, -0.62980795f}, 2.9608502f, pi(0.21686641086557434)),
    append(kW14L03P4),
    rounding(5, 0.35f, pi(1, 21)),
    append(kW14L03P5),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L03P6),
    append(kW14L03P7),
    mode(1),
    append(kW14L03P8),
    rounding(3, 0.34f, pi(1, 21)),
    append(kW14L03P9),
    rounding(5, 0.34f, pi(1, 21)),
    append(kW14L03P10),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW14L03P11),
    append(kW14L03P12),
    append(kW14L03P13),
};

constexpr Ponto kW14L04P1[] = {
    {3, 0}, {3.0706482f, 0},
};
constexpr Ponto kW14L04P2[] = {
    {0, 0}, {1.5f, 0}, {1.7897949f, 0}, {1, 0},
};
constexpr Ponto kW14L04P3[] = {
    {0, 0}, {2.0270271f, 0},
};
constexpr Ponto kW14L04P4[] = {
    {1.6341606f, 0}, {2.5135028f, 0},
};
constexpr Ponto kW14L04P5[] = {
    {0, 0}, {1.5f, 0}, {1.853483f, 0}, {1, 0},
};
constexpr Ponto kW14L04P6[] = {
    {0, 0}, {1.2f, 0}, {1, 0.468f}, {0.3f, 0},
};
constexpr Ponto kW14L04P7[] = {
    {1.84f, -0.524f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.468f}, {0.3f, 0},
};
constexpr Ponto kW14L04P8[] = {
    {1.84f, -0.524f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW14L04P9[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW14L04P10[] = {
    {0, 0}, {1.818633f, 0}, {1, 0},
};
// The first of four steps of 0.468. The ramps of the group before the stair have the same height
// of 0.468, so this level uses one value for both features. In level 3 of this world the small
// ramps are 0.4575 high and there is no stair.
constexpr Ponto kW14L04P11[] = {
    {0.3f, -0.468f}, {1.4351335f, 0},
};
constexpr Ponto kW14L04P12[] = {
    {0.3f, -0.468f}, {1.26115f, 0},
};
constexpr Ponto kW14L04P13[] = {
    {0.3f, -0.468f}, {1.5468377f, 0},
};
constexpr Ponto kW14L04P14[] = {
    {0.3f, -0.468f}, {1.4246396f, 0}, {1.5f, 0}, {0.9076592f, 0},
    {1.5f, 0},
};
constexpr Ponto kW14L04P15[] = {
    {1.6620196f, 0}, {3, 0}, {1.5335017f, 0},
};
constexpr Ponto kW14L04P16[] = {
    {0, 0}, {10, 0},
};
// A hill, a gap in mode 1, two small ramps, a stair and a gap in mode 0, with no large jump. The
// two hops lose 0.524 + 0.3 - 0.468 = 0.356 each and the stair 4 * 0.468 = 1.872, so the lists
// lower the track by 2.584. Only the group of small ramps is rounded. The stair behind it starts
// after 1.5 + 1.82 + 1 of level track in mode 0.
constexpr LevelStep kW14L04[] = {
    polyline(kW14L04P1),
    arc(10, {0, 0}, {1, 0}, 2.3974557f, pi(0.2114841037520524)),
    arc(20, {0, 0}, {0.82648736f, 0.5629553f}, -4.7949114f, pi(-0.4229682075041048)),
    arc(10, {0, 0}, {0.7872888f, -0.6165844f}, 2.3974557f, pi(0.2114841037520524)),
    append(kW14L04P2),
    mode(1),
    append(kW14L04P3),
    append(kW14L04P4),
    mode(0),
    append(kW14L04P5),
    mode(1),
    append(kW14L04P6),
    rounding(3, 0.33f, pi(1, 21)),
    append(kW14L04P7),
    rounding(5, 0.33f, pi(1, 21)),
    append(kW14L04P8),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW14L04P9),
    append(kW14L04P10),
    append(kW14L04P11),
    append(kW14L04P12),
    append(kW14L04P13),
    append(kW14L04P14),
    append(kW14L04P15),
    append(kW14L04P16),
};

// Opens with the steepest bump of the table, 0.895 up over 1.069, or 39.9 degrees, and a second
// one of 37.3 degrees. Each foot holds four parts of pi / 21, so seven planks grow by sixteen, and
// the radius is 0.37.
constexpr Ponto kW14L05P1[] = {
    {3, 0}, {3.460499f, 0}, {1.0687394f, 0.89507043f}, {1.0687394f, -0.89507043f},
    {2.1059017f, 0}, {0.9008382f, 0.6861656f}, {0.9008382f, -0.6861656f}, {1.574265f, 0},
};
constexpr Ponto kW14L05P2[] = {
    {0, 0}, {0.96538895f, 0}, {1, 0},
};
constexpr Ponto kW14L05P3[] = {
    {0, 0}, {3.2951097f, 0},
};
constexpr Ponto kW14L05P4[] = {
    {1.6603673f, 0}, {2.5382085f, 0},
};
constexpr Ponto kW14L05P5[] = {
    {0, 0}, {1.5f, 0}, {1.417788f, 0},
};
constexpr Ponto kW14L05P6[] = {
    {0, 0}, {1.5f, 0}, {1.6108403f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L05P7[] = {
    {1.702922f, 0}, {3, 0}, {1.5664039f, 0}, {1, 0},
};
constexpr Ponto kW14L05P8[] = {
    {0.3f, -0.555f}, {1.5964166f, 0},
};
constexpr Ponto kW14L05P9[] = {
    {0.3f, -0.555f}, {1.2269398f, 0},
};
constexpr Ponto kW14L05P10[] = {
    {0.3f, -0.555f}, {1.401713f, 0},
};
constexpr Ponto kW14L05P11[] = {
    {0.3f, -0.555f}, {1.4555473f, 0}, {1.5f, 0}, {1.2862889f, 0},
    {1, 0},
};
constexpr Ponto kW14L05P12[] = {
    {0, 0}, {2.6070092f, 0},
};
constexpr Ponto kW14L05P13[] = {
    {1.7751374f, 0}, {3.3600414f, 0},
};
constexpr Ponto kW14L05P14[] = {
    {0, 0}, {1.5f, 0}, {1.5794656f, 0}, {1, 0},
};
constexpr Ponto kW14L05P15[] = {
    {0.3f, -0.555f}, {1.6202381f, 0},
};
constexpr Ponto kW14L05P16[] = {
    {0.3f, -0.555f}, {1.7722673f, 0},
};
constexpr Ponto kW14L05P17[] = {
    {0.3f, -0.555f}, {1.456598f, 0},
};
constexpr Ponto kW14L05P18[] = {
    {0.3f, -0.555f}, {1.705657f, 0}, {1.5f, 0}, {1.2071419f, 0},
    {1, 0},
};
constexpr Ponto kW14L05P19[] = {
    {0, 0}, {3.2031577f, 0},
};
constexpr Ponto kW14L05P20[] = {
    {1.7646409f, 0}, {2.996033f, 0},
};
constexpr Ponto kW14L05P21[] = {
    {0, 0}, {1.5f, 0}, {1.1157669f, 0}, {1, 0},
};
constexpr Ponto kW14L05P22[] = {
    {0, 0}, {1.2f, 0}, {1, 0.555f}, {0.3f, 0},
};
constexpr Ponto kW14L05P23[] = {
    {2.275f, -0.64f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.555f}, {0.3f, 0},
};
constexpr Ponto kW14L05P24[] = {
    {2.275f, -0.64f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW14L05P25[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW14L05P26[] = {
    {0, 0}, {1.3938621f, 0}, {1, 0},
};
constexpr Ponto kW14L05P27[] = {
    {0, 0}, {1.5f, 0},
};
// The ground below the loop of this level, with the same values as in the other loops although the
// arc is larger, with a radius of 0.87. The end of the arc lies about 0.87 - 0.1 = 0.77 above the
// plank it starts from, so the slope begins about 0.73 below that plank.
constexpr Ponto kW14L05P28[] = {
    {0.3f, -1.5f}, {3, -1}, {3, 0},
};
constexpr Ponto kW14L05P29[] = {
    {0, 0}, {1.4697824f, 0},
};
constexpr Ponto kW14L05P30[] = {
    {0, 0}, {1.5f, 0}, {1.9269575f, 0}, {1, 0},
};
constexpr Ponto kW14L05P31[] = {
    {0.3f, -0.555f}, {1.7831864f, 0},
};
constexpr Ponto kW14L05P32[] = {
    {0.3f, -0.555f}, {1.3741633f, 0}, {1.5f, 0}, {1.0271804f, 0},
};
constexpr Ponto kW14L05P33[] = {
    {0, 0}, {10, 0},
};
constexpr LevelStep kW14L05[] = {
    polyline(kW14L05P1),
    rounding(7, 0.37f, pi(1, 21)),
    rounding(23, -0.37f, pi(-1, 21)),
    append(kW14L05P2),
    mode(1),
    append(kW14L05P3),
    append(kW14L05P4),
    mode(0),
    append(kW14L05P5),
    arc(10, {0, 0}, {1, 0}, 2.452933f, pi(0.30519493709828494)),
    arc(20, {0, 0}, {0.650223f, 0.7597434f}, -4.905866f, pi(-0.6103898741965699)),
    arc(10, {0, 0}, {0.57450414f, -0.8185017f}, 2.452933f, pi(0.30519493709828494)),
    append(kW14L05P6),
    append(kW14L05P7),
    append(kW14L05P8),
    append(kW14L05P9),
    append(kW14L05P10),
    append(kW14L05P11),
    mode(1),
    append(kW14L05P12),
    append(kW14L05P13),
    mode(0),
    append(kW14L05P14),
    append(kW14L05P15),
    append(kW14L05P16),
    append(kW14L05P17),
    append(kW14L05P18),
    mode(1),
    append(kW14L05P19),
    append(kW14L05P20),
    mode(0),
    append(kW14L05P21),
    mode(1),
    append(kW14L05P22),
    rounding(3, 0.28f, pi(1, 21)),
    append(kW14L05P23),
    rounding(5, 0.28f, pi(1, 21)),
    append(kW14L05P24),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW14L05P25),
    append(kW14L05P26),
    mode(1),
    append(kW14L05P27),
    arc(25, {0.4f, -0.1f}, {1.4f, -0.1f}, 0.87f, pi(3, 2)),
    mode(0),
    append(kW14L05P28),
    rounding(2, 0.6f, pi(1, 18)),
    append(kW14L05P29),
    arc(10, {0, 0}, {1, 0}, 2.8003154f, pi(0.3000343253945295)),
    arc(20, {0, 0}, {0.6612391f, 0.75017524f}, -5.6006308f, pi(-0.600068650789059)),
    arc(10, {0, 0}, {0.587698f, -0.80908036f}, 2.8003154f, pi(0.3000343253945295)),
    append(kW14L05P30),
    append(kW14L05P31),
    append(kW14L05P32),
    append(kW14L05P33),
};

constexpr Ponto kW14L06P1[] = {
    {3, 0}, {4.2401876f, 0}, {1.2207391f, 0.5108013f}, {1.2207391f, -0.5108013f},
    {1.9487493f, 0},
};
constexpr Ponto kW14L06P2[] = {
    {0, 0}, {1.9042358f, 0},
};
constexpr Ponto kW14L06P3[] = {
    {0, 0}, {1.5f, 0}, {1.4411995f, 0}, {1, 0},
};
constexpr Ponto kW14L06P4[] = {
    {0, 0}, {1.2f, 0}, {1, 0.4215f}, {0.3f, 0},
};
// The lowest small ramps of worlds 13 and 14, 0.4215 high, and so the narrowest hops, 1.6075. The
// radius at their feet is 0.37, larger than in the other levels of these two worlds.
constexpr Ponto kW14L06P5[] = {
    {1.6075f, -0.462f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.4215f}, {0.3f, 0},
};
constexpr Ponto kW14L06P6[] = {
    {1.6075f, -0.462f}, {1.5f, -0.3f}, {1.5f, 0}, {1.2f, 0},
    {1, 0.4215f}, {0.3f, 0},
};
constexpr Ponto kW14L06P7[] = {
    {1.6075f, -0.462f}, {1.5f, -0.3f}, {1.5f, 0},
};
constexpr Ponto kW14L06P8[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW14L06P9[] = {
    {0, 0}, {1.3105371f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L06P10[] = {
    {1.4029585f, 0}, {3, 0}, {1.7208796f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L06P11[] = {
    {1.5123056f, 0}, {3, 0}, {1.236432f, 0}, {1, 0},
    {1.5f, 0.74923515f}, {0.3f, 0},
};
constexpr Ponto kW14L06P12[] = {
    {2.6164489f, -0.65289396f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L06P13[] = {
    {0, 0}, {1.4791528f, 0},
};
constexpr Ponto kW14L06P14[] = {
    {0, 0}, {10, 0},
};
// A bump, a hill, three small ramps, two gaps and a jump. The first rounding pair takes the bump
// of 22.7 degrees from 4 to 8 planks. The hill turns by 36.8 degrees and is the gentlest of this
// world. The two gaps, 1.40 and 1.51, are narrow as well. The second one shares its list with the
// ramp of the jump, which has 3 + 1.24 + 1 of level track to run up on.
constexpr LevelStep kW14L06[] = {
    polyline(kW14L06P1),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(8, -0.6f, pi(-1, 21)),
    append(kW14L06P2),
    arc(10, {0, 0}, {1, 0}, 2.4632611f, pi(0.20461884051987939)),
    arc(20, {0, 0}, {0.8372585f, 0.5468073f}, -4.9265223f, pi(-0.40923768103975877)),
    arc(10, {0, 0}, {0.80040306f, -0.5994622f}, 2.4632611f, pi(0.20461884051987939)),
    append(kW14L06P3),
    mode(1),
    append(kW14L06P4),
    rounding(3, 0.37f, pi(1, 21)),
    append(kW14L06P5),
    rounding(5, 0.37f, pi(1, 21)),
    append(kW14L06P6),
    rounding(5, 0.37f, pi(1, 21)),
    append(kW14L06P7),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    mode(0),
    append(kW14L06P8),
    append(kW14L06P9),
    append(kW14L06P10),
    append(kW14L06P11),
    rounding(5, 0.31f, pi(1, 18)),
    append(kW14L06P12),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L06P13),
    append(kW14L06P14),
};

constexpr Ponto kW14L07P1[] = {
    {3, 0}, {3.8659039f, 0},
};
constexpr Ponto kW14L07P2[] = {
    {0, 0}, {1.5f, 0}, {1.0122675f, 0}, {1, 0},
};
constexpr Ponto kW14L07P3[] = {
    {0.3f, -0.585f}, {1.2890536f, 0},
};
constexpr Ponto kW14L07P4[] = {
    {0.3f, -0.585f}, {1.7787716f, 0},
};
constexpr Ponto kW14L07P5[] = {
    {0.3f, -0.585f}, {1.7006537f, 0}, {1.5f, 0}, {1.8412215f, 0},
    {1, 0},
};
constexpr Ponto kW14L07P6[] = {
    {0, 0}, {3.057272f, 0},
};
constexpr Ponto kW14L07P7[] = {
    {1.7686284f, 0}, {3.3286812f, 0},
};
constexpr Ponto kW14L07P8[] = {
    {0, 0}, {1.5f, 0}, {1.1507424f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L07P9[] = {
    {1.7687517f, 0}, {3, 0}, {0.8193093f, 0}, {1, 0},
};
constexpr Ponto kW14L07P10[] = {
    {0, 0}, {1.5f, 0},
};
constexpr Ponto kW14L07P11[] = {
    {0.3f, -1.5f}, {3, -1}, {3, 0},
};
constexpr Ponto kW14L07P12[] = {
    {0, 0}, {1.6683562f, 0}, {1, 0}, {1.5f, 0.9211717f},
    {0.3f, 0},
};
// A wide landing that is hardly lower: 3.92 across and 0.305 down from a lip 0.921 high. The slope
// begins 0.616 above the ground before the jump and ends 0.116 above it, so the track comes out
// higher.
constexpr Ponto kW14L07P13[] = {
    {3.9209359f, -0.3048601f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L07P14[] = {
    {0, 0}, {1.467461f, 0}, {1.3742242f, 0.8604685f}, {1.3742242f, -0.8604685f},
    {1.9884661f, 0},
};
constexpr Ponto kW14L07P15[] = {
    {0, 0}, {1.5536261f, 0},
};
constexpr Ponto kW14L07P16[] = {
    {0, 0}, {10, 0},
};
// A hill of 47.6 degrees, a stair of three steps of 0.585, a gap in each mode, a loop, a jump and
// a bump. The two gaps are again almost the same, 1.7686 and 1.7688. The loop has a radius of
// 0.89, the largest of the generated ones, but the ground below it keeps its offsets. The bump at
// the end rises at 32.1 degrees, and its two feet of three parts bring the count from 4 to 10.
constexpr LevelStep kW14L07[] = {
    polyline(kW14L07P1),
    arc(10, {0, 0}, {1, 0}, 2.6651762f, pi(0.2642852954341665)),
    arc(20, {0, 0}, {0.7335612f, 0.67962337f}, -5.3303523f, pi(-0.528570590868333)),
    arc(10, {0, 0}, {0.67467153f, -0.7381181f}, 2.6651762f, pi(0.2642852954341665)),
    append(kW14L07P2),
    append(kW14L07P3),
    append(kW14L07P4),
    append(kW14L07P5),
    mode(1),
    append(kW14L07P6),
    append(kW14L07P7),
    mode(0),
    append(kW14L07P8),
    append(kW14L07P9),
    mode(1),
    append(kW14L07P10),
    arc(25, {0.4f, -0.1f}, {1.4f, -0.1f}, 0.89f, pi(3, 2)),
    mode(0),
    append(kW14L07P11),
    rounding(2, 0.6f, pi(1, 18)),
    append(kW14L07P12),
    rounding(4, 0.26f, pi(1, 21)),
    append(kW14L07P13),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L07P14),
    rounding(4, 0.6f, pi(1, 21)),
    rounding(10, -0.6f, pi(-1, 21)),
    append(kW14L07P15),
    append(kW14L07P16),
};

// The start lies at {2, 30}, where the other levels of this world start at {3, 0}. The height of
// 30 carries over to the whole track, because everything after it is an offset. The same list goes
// on with 3.66 + 1 level and a ramp of 0.890.
constexpr Ponto kW14L08P1[] = {
    {2, 30}, {3.6619024f, 0}, {1, 0}, {1.5f, 0.89045864f},
    {0.3f, 0},
};
constexpr Ponto kW14L08P2[] = {
    {4.2557745f, -0.6880666f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L08P3[] = {
    {0, 0}, {1.7507085f, 0}, {1, 0},
};
constexpr Ponto kW14L08P4[] = {
    {0.3f, -0.6f}, {1.5084187f, 0},
};
constexpr Ponto kW14L08P5[] = {
    {0.3f, -0.6f}, {1.6981258f, 0},
};
constexpr Ponto kW14L08P6[] = {
    {0.3f, -0.6f}, {1.3674997f, 0},
};
// The last of four stair steps, and after it the steepest ramp of the table: 1.040 up over 1.5, or
// 34.7 degrees. The tread, the 1.5, the 1.87 and the 1 before the ramp make a level run-up of
// 6.03.
constexpr Ponto kW14L08P7[] = {
    {0.3f, -0.6f}, {1.6627147f, 0}, {1.5f, 0}, {1.8681163f, 0},
    {1, 0}, {1.5f, 1.040177f}, {0.3f, 0},
};
constexpr Ponto kW14L08P8[] = {
    {4.408777f, -0.7749359f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L08P9[] = {
    {0, 0}, {0.92914987f, 0},
};
constexpr Ponto kW14L08P10[] = {
    {0, 0}, {1.5f, 0}, {1.0856363f, 0}, {1, 0},
    {1.5f, 0.9771254f}, {0.3f, 0},
};
// The widest landing of the table, 4.85 from the lip and 0.611 below it. The ramp before it is
// 0.977 high and has a run-up of 1.5 + 1.09 + 1 behind the hill.
constexpr Ponto kW14L08P11[] = {
    {4.8455663f, -0.6113647f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L08P12[] = {
    {0, 0}, {1.4187253f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L08P13[] = {
    {1.8824747f, 0}, {3, 0}, {0.9613114f, 0}, {1.5f, 0},
};
constexpr Ponto kW14L08P14[] = {
    {1.7871467f, 0}, {3, 0}, {1.750785f, 0}, {1, 0},
    {1.5f, 0.96611154f}, {0.3f, 0},
};
constexpr Ponto kW14L08P15[] = {
    {3.9244401f, -0.35921004f}, {2, -0.5f}, {2.5f, 0},
};
constexpr Ponto kW14L08P16[] = {
    {0, 0}, {1.4296669f, 0}, {1, 0},
};
constexpr Ponto kW14L08P17[] = {
    {0, 0}, {3.1506097f, 0},
};
constexpr Ponto kW14L08P18[] = {
    {1.8778162f, 0}, {2.7117622f, 0},
};
constexpr Ponto kW14L08P19[] = {
    {0, 0}, {1.5f, 0}, {1.28927f, 0}, {0.1f, 0},
};
constexpr Ponto kW14L08P20[] = {
    {0, 0}, {10, 0},
};
// Four jumps, more than any other level of this world, and each with a landing at least 3.9 away
// from its lip. The ramps of 0.890, 1.040, 0.977 and 0.966 have radii of 0.27, 0.23, 0.25 and
// 0.25. The one hill turns by 0.31219 half turns, or 56.2 degrees, the steepest curve of the
// table. The stair takes 4 * 0.6 = 2.4 of height. The counts 4, 6, 5 and 5 at the ramps follow the
// number of planks in their lists.
constexpr LevelStep kW14L08[] = {
    polyline(kW14L08P1),
    rounding(4, 0.27f, pi(1, 21)),
    append(kW14L08P2),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L08P3),
    append(kW14L08P4),
    append(kW14L08P5),
    append(kW14L08P6),
    append(kW14L08P7),
    rounding(6, 0.23f, pi(1, 18)),
    append(kW14L08P8),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L08P9),
    arc(10, {0, 0}, {1, 0}, 2.8147907f, pi(0.3121921635482048)),
    arc(20, {0, 0}, {0.63506585f, 0.772458f}, -5.6295815f, pi(-0.6243843270964096)),
    arc(10, {0, 0}, {0.5563741f, -0.8309319f}, 2.8147907f, pi(0.3121921635482048)),
    append(kW14L08P10),
    rounding(5, 0.25f, pi(1, 21)),
    append(kW14L08P11),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L08P12),
    append(kW14L08P13),
    append(kW14L08P14),
    rounding(5, 0.25f, pi(1, 21)),
    append(kW14L08P15),
    rounding(2, 0.6f, pi(1, 21)),
    rounding(3, -0.6f, pi(-1, 21)),
    append(kW14L08P16),
    mode(1),
    append(kW14L08P17),
    append(kW14L08P18),
    mode(0),
    append(kW14L08P19),
    append(kW14L08P20),
};

// Ties the number of a world to its eight levels. The spans only point at the step arrays above
// and do not own them; those arrays are constexpr at namespace scope, so they last as long as the
// program and the spans stay valid.
struct WorldSteps {
  // The number is stored because it is not the index in the table: the worlds are not numbered
  // without a break, and world 13 stands in the eleventh entry.
  int world;
  // Level 1 is at index 0. The size is fixed at 8, but an entry with fewer names would still
  // compile, with empty spans in the last places, and its missing levels would then look the same
  // as levels that do not exist.
  std::array<std::span<const LevelStep>, 8> levels;
};

// Worlds 1 to 10, 13 and 14, one line each. The size of 12 is part of the type, so a thirteenth
// line does not compile until the number is raised; with a number too large, the spare entries
// would have world 0 and empty levels. The order of the lines does not matter for the lookup,
// which compares the stored number.
constexpr std::array<WorldSteps, 12> kWorlds{{
    {1, {kW01L01, kW01L02, kW01L03, kW01L04, kW01L05, kW01L06, kW01L07, kW01L08}},
    {2, {kW02L01, kW02L02, kW02L03, kW02L04, kW02L05, kW02L06, kW02L07, kW02L08}},
    {3, {kW03L01, kW03L02, kW03L03, kW03L04, kW03L05, kW03L06, kW03L07, kW03L08}},
    {4, {kW04L01, kW04L02, kW04L03, kW04L04, kW04L05, kW04L06, kW04L07, kW04L08}},
    {5, {kW05L01, kW05L02, kW05L03, kW05L04, kW05L05, kW05L06, kW05L07, kW05L08}},
    {6, {kW06L01, kW06L02, kW06L03, kW06L04, kW06L05, kW06L06, kW06L07, kW06L08}},
    {7, {kW07L01, kW07L02, kW07L03, kW07L04, kW07L05, kW07L06, kW07L07, kW07L08}},
    {8, {kW08L01, kW08L02, kW08L03, kW08L04, kW08L05, kW08L06, kW08L07, kW08L08}},
    {9, {kW09L01, kW09L02, kW09L03, kW09L04, kW09L05, kW09L06, kW09L07, kW09L08}},
    {10, {kW10L01, kW10L02, kW10L03, kW10L04, kW10L05, kW10L06, kW10L07, kW10L08}},
    {13, {kW13L01, kW13L02, kW13L03, kW13L04, kW13L05, kW13L06, kW13L07, kW13L08}},
    {14, {kW14L01, kW14L02, kW14L03, kW14L04, kW14L05, kW14L06, kW14L07, kW14L08}},
}};

}  // namespace

// Finds the steps of a level by its world and its number, both counted from 1. The result is a
// view into the static data, so it can be kept and copied freely and nothing has to be released.
// An empty span means that the level is not in the table, and the caller has to check for that
// before building a track. For example, world 13 and level 5 give kW13L05, while world 11 gives an
// empty span.
std::span<const LevelStep> builtInLevelSteps(int world, int level) {
  // Must come before the lookup, because level - 1 is used as an index without another check. A
  // level of 0 would turn into a huge index once it is cast to std::size_t, and 9 would lie one
  // past the end of the eight levels.
  if (level < 1 || level > 8) return {};
  // A plain search is enough for twelve entries, and it copes with the missing numbers 11 and 12,
  // which an index made from the world number would not.
  for (const WorldSteps& entry : kWorlds) {
    // The test on the level above keeps level - 1 between 0 and 7, so the cast cannot wrap round.
    // What is returned is a copy of the span, that is its pointer and length, and not of the
    // steps.
    if (entry.world == world) return entry.levels[static_cast<std::size_t>(level - 1)];
  }
  // Reached for each world number without an entry, such as 11, 12, 15 or a negative one. The
  // caller gets the same empty result as for a level out of range and cannot tell the two cases
  // apart.
  return {};
}

}  // namespace velkor
