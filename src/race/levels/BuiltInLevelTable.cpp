// The step lists of the built-in levels. World 1 level 1 and world 2 level 1 are the finished
// designs; every other level is a placeholder of the same conventions (an opening polyline from
// (-0.5, 0), gentle bumps with rounded hollows, a level 10-unit final straight whose start is the
// finish) until its own design replaces it.
#include <array>

#include "race/levels/BuiltInLevels.hpp"

namespace velkor {

namespace {

constexpr float kPi18 = static_cast<float>(kPi / 18);

// World 1, level 1: bumps, a washboard of small steps, bumps again.
constexpr Ponto kW01L01Points[] = {
    {-0.5f, 0},   {6, 0},        {1, 0.7f},    {1.5f, -0.7f}, {1.5f, 0},     {1, 0.7f},
    {1, -0.7f},   {1, 0.7f},     {2, -0.7f},   {4, 0},        {0.3f, 0.1f},  {0.3f, -0.1f},
    {0.3f, 0.1f}, {0.3f, -0.1f}, {0.3f, 0.1f}, {0.3f, -0.1f}, {0.3f, 0.1f},  {0.3f, -0.1f},
    {0.3f, 0.1f}, {0.3f, -0.1f}, {4, 0},       {1, 0.7f},     {1.5f, -0.7f}, {2, 0},
    {1, 0.7f},    {1, -0.7f},    {1, 0.7f},    {2, -0.7f},    {4, 0},        {10, 0},
};
constexpr LevelStep kW01L01[] = {
    polyline(kW01L01Points),
    rounding(29, 0.6f, kPi18),
};

// World 2, level 1: a loop, two free-standing arcs, then ground again to the finish.
constexpr Ponto kW02L01Opening[] = {{-0.5f, 0}, {1, 0}, {1, 0}, {1, 0}};
constexpr Ponto kW02L01Ramp[] = {{5, 0}, {4, 0}, {1, 1}};
constexpr Ponto kW02L01Finish[] = {{2, 1}, {2, 0}, {10, 0}};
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

constexpr Ponto kW01L02Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW01L02[] = {polyline(kW01L02Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW01L03Points[] = {
    {-0.5f, 0},     {6, 0},    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW01L03[] = {polyline(kW01L03Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW01L04Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0},    {1.2f, 0.35f},  {1.2f, -0.35f},
    {1.75f, 0},   {1.2f, 0.4f},  {1.2f, -0.4f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW01L04[] = {polyline(kW01L04Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW01L05Points[] = {
    {-0.5f, 0},     {6, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {2, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {2, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW01L05[] = {polyline(kW01L05Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW01L06Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.5f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.5f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW01L06[] = {polyline(kW01L06Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW01L07Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW01L07[] = {polyline(kW01L07Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW01L08Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.3f},   {1.2f, -0.3f}, {2, 0},
    {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0},         {1.2f, 0.3f},  {1.2f, -0.3f},
    {2, 0},        {1.2f, 0.35f},  {1.2f, -0.35f}, {2, 0},        {10, 0},
};
constexpr LevelStep kW01L08[] = {polyline(kW01L08Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW02L02Points[] = {
    {-0.5f, 0},     {6, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {2, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW02L02[] = {polyline(kW02L02Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW02L03Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0},
    {1.2f, 0.5f}, {1.2f, -0.5f}, {1.5f, 0},     {1.2f, 0.45f},  {1.2f, -0.45f},
    {1.5f, 0},    {1.2f, 0.5f},  {1.2f, -0.5f}, {1.5f, 0},      {10, 0},
};
constexpr LevelStep kW02L03[] = {polyline(kW02L03Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW02L04Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW02L04[] = {polyline(kW02L04Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW02L05Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.3f},  {1.2f, -0.3f}, {2, 0},         {1.2f, 0.35f},  {1.2f, -0.35f},
    {2, 0},       {1.2f, 0.3f},  {1.2f, -0.3f}, {2, 0},        {1.2f, 0.35f},  {1.2f, -0.35f}, {2, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0},        {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0},         {10, 0},
};
constexpr LevelStep kW02L05[] = {polyline(kW02L05Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW02L06Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW02L06[] = {polyline(kW02L06Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW02L07Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.4f},   {1.2f, -0.4f}, {1.75f, 0},
    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0},     {1.2f, 0.4f},  {1.2f, -0.4f},
    {1.75f, 0},    {1.2f, 0.45f},  {1.2f, -0.45f}, {1.75f, 0},    {10, 0},
};
constexpr LevelStep kW02L07[] = {polyline(kW02L07Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW02L08Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW02L08[] = {polyline(kW02L08Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW03L01Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW03L01[] = {polyline(kW03L01Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW03L02Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.3f},   {1.2f, -0.3f}, {2, 0},
    {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0},         {1.2f, 0.3f},  {1.2f, -0.3f},
    {2, 0},        {1.2f, 0.35f},  {1.2f, -0.35f}, {2, 0},        {10, 0},
};
constexpr LevelStep kW03L02[] = {polyline(kW03L02Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW03L03Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW03L03[] = {polyline(kW03L03Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW03L04Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.4f},  {1.2f, -0.4f}, {1.75f, 0},     {1.2f, 0.45f},  {1.2f, -0.45f},
    {1.75f, 0},   {1.2f, 0.4f},  {1.2f, -0.4f}, {1.75f, 0},    {1.2f, 0.45f},  {1.2f, -0.45f}, {1.75f, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0},    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW03L04[] = {polyline(kW03L04Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW03L05Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW03L05[] = {polyline(kW03L05Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW03L06Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.5f, 0},     {1.2f, 0.25f},  {1.2f, -0.25f},
    {1.5f, 0},    {1.2f, 0.3f},  {1.2f, -0.3f}, {1.5f, 0},      {10, 0},
};
constexpr LevelStep kW03L06[] = {polyline(kW03L06Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW03L07Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW03L07[] = {polyline(kW03L07Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW03L08Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW03L08[] = {polyline(kW03L08Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW04L01Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.4f},   {1.2f, -0.4f}, {1.75f, 0},
    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0},     {1.2f, 0.4f},  {1.2f, -0.4f},
    {1.75f, 0},    {1.2f, 0.45f},  {1.2f, -0.45f}, {1.75f, 0},    {10, 0},
};
constexpr LevelStep kW04L01[] = {polyline(kW04L01Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW04L02Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW04L02[] = {polyline(kW04L02Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW04L03Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW04L03[] = {polyline(kW04L03Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW04L04Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW04L04[] = {polyline(kW04L04Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW04L05Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0},        {1.2f, 0.35f},  {1.2f, -0.35f},
    {2, 0},       {1.2f, 0.4f},  {1.2f, -0.4f}, {2, 0},         {10, 0},
};
constexpr LevelStep kW04L05[] = {polyline(kW04L05Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW04L06Points[] = {
    {-0.5f, 0},     {6, 0},    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW04L06[] = {polyline(kW04L06Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW04L07Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW04L07[] = {polyline(kW04L07Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW04L08Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW04L08[] = {polyline(kW04L08Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW05L01Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW05L01[] = {polyline(kW05L01Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW05L02Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW05L02[] = {polyline(kW05L02Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW05L03Points[] = {
    {-0.5f, 0},     {6, 0},    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW05L03[] = {polyline(kW05L03Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW05L04Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0},
    {1.2f, 0.5f}, {1.2f, -0.5f}, {1.75f, 0},    {1.2f, 0.45f},  {1.2f, -0.45f},
    {1.75f, 0},   {1.2f, 0.5f},  {1.2f, -0.5f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW05L04[] = {polyline(kW05L04Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW05L05Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW05L05[] = {polyline(kW05L05Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW05L06Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.3f},  {1.2f, -0.3f}, {1.5f, 0},      {1.2f, 0.35f},  {1.2f, -0.35f},
    {1.5f, 0},    {1.2f, 0.3f},  {1.2f, -0.3f}, {1.5f, 0},     {1.2f, 0.35f},  {1.2f, -0.35f}, {1.5f, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.5f, 0},     {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0},      {10, 0},
};
constexpr LevelStep kW05L06[] = {polyline(kW05L06Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW05L07Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW05L07[] = {polyline(kW05L07Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW05L08Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.4f},   {1.2f, -0.4f}, {2, 0},
    {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0},         {1.2f, 0.4f},  {1.2f, -0.4f},
    {2, 0},        {1.2f, 0.45f},  {1.2f, -0.45f}, {2, 0},        {10, 0},
};
constexpr LevelStep kW05L08[] = {polyline(kW05L08Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW06L01Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW06L01[] = {polyline(kW06L01Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW06L02Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW06L02[] = {polyline(kW06L02Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW06L03Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.3f},   {1.2f, -0.3f}, {1.5f, 0},
    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0},      {1.2f, 0.3f},  {1.2f, -0.3f},
    {1.5f, 0},     {1.2f, 0.35f},  {1.2f, -0.35f}, {1.5f, 0},     {10, 0},
};
constexpr LevelStep kW06L03[] = {polyline(kW06L03Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW06L04Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW06L04[] = {polyline(kW06L04Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW06L05Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.4f},  {1.2f, -0.4f}, {2, 0},         {1.2f, 0.45f},  {1.2f, -0.45f},
    {2, 0},       {1.2f, 0.4f},  {1.2f, -0.4f}, {2, 0},        {1.2f, 0.45f},  {1.2f, -0.45f}, {2, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0},        {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0},         {10, 0},
};
constexpr LevelStep kW06L05[] = {polyline(kW06L05Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW06L06Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.5f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW06L06[] = {polyline(kW06L06Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW06L07Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0},    {1.2f, 0.25f},  {1.2f, -0.25f},
    {1.75f, 0},   {1.2f, 0.3f},  {1.2f, -0.3f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW06L07[] = {polyline(kW06L07Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW06L08Points[] = {
    {-0.5f, 0},     {6, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {2, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {2, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW06L08[] = {polyline(kW06L08Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW07L01Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW07L01[] = {polyline(kW07L01Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW07L02Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.4f},   {1.2f, -0.4f}, {2, 0},
    {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0},         {1.2f, 0.4f},  {1.2f, -0.4f},
    {2, 0},        {1.2f, 0.45f},  {1.2f, -0.45f}, {2, 0},        {10, 0},
};
constexpr LevelStep kW07L02[] = {polyline(kW07L02Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW07L03Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.5f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.5f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW07L03[] = {polyline(kW07L03Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW07L04Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW07L04[] = {polyline(kW07L04Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW07L05Points[] = {
    {-0.5f, 0},     {6, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {2, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW07L05[] = {polyline(kW07L05Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW07L06Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0},     {1.2f, 0.35f},  {1.2f, -0.35f},
    {1.5f, 0},    {1.2f, 0.4f},  {1.2f, -0.4f}, {1.5f, 0},      {10, 0},
};
constexpr LevelStep kW07L06[] = {polyline(kW07L06Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW07L07Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW07L07[] = {polyline(kW07L07Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW07L08Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW07L08[] = {polyline(kW07L08Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW08L01Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0},    {1.2f, 0.25f},  {1.2f, -0.25f},
    {1.75f, 0},   {1.2f, 0.3f},  {1.2f, -0.3f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW08L01[] = {polyline(kW08L01Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW08L02Points[] = {
    {-0.5f, 0},     {6, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {2, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {2, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW08L02[] = {polyline(kW08L02Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW08L03Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW08L03[] = {polyline(kW08L03Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW08L04Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW08L04[] = {polyline(kW08L04Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW08L05Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0},
    {1.2f, 0.5f}, {1.2f, -0.5f}, {2, 0},        {1.2f, 0.45f},  {1.2f, -0.45f},
    {2, 0},       {1.2f, 0.5f},  {1.2f, -0.5f}, {2, 0},         {10, 0},
};
constexpr LevelStep kW08L05[] = {polyline(kW08L05Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW08L06Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW08L06[] = {polyline(kW08L06Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW08L07Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.3f},  {1.2f, -0.3f}, {1.75f, 0},     {1.2f, 0.35f},  {1.2f, -0.35f},
    {1.75f, 0},   {1.2f, 0.3f},  {1.2f, -0.3f}, {1.75f, 0},    {1.2f, 0.35f},  {1.2f, -0.35f}, {1.75f, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0},    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW08L07[] = {polyline(kW08L07Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW08L08Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW08L08[] = {polyline(kW08L08Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW09L01Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW09L01[] = {polyline(kW09L01Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW09L02Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW09L02[] = {polyline(kW09L02Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW09L03Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW09L03[] = {polyline(kW09L03Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW09L04Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.3f},   {1.2f, -0.3f}, {1.75f, 0},
    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0},     {1.2f, 0.3f},  {1.2f, -0.3f},
    {1.75f, 0},    {1.2f, 0.35f},  {1.2f, -0.35f}, {1.75f, 0},    {10, 0},
};
constexpr LevelStep kW09L04[] = {polyline(kW09L04Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW09L05Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW09L05[] = {polyline(kW09L05Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW09L06Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.4f},  {1.2f, -0.4f}, {1.5f, 0},      {1.2f, 0.45f},  {1.2f, -0.45f},
    {1.5f, 0},    {1.2f, 0.4f},  {1.2f, -0.4f}, {1.5f, 0},     {1.2f, 0.45f},  {1.2f, -0.45f}, {1.5f, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0},     {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0},      {10, 0},
};
constexpr LevelStep kW09L06[] = {polyline(kW09L06Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW09L07Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW09L07[] = {polyline(kW09L07Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW09L08Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0},        {1.2f, 0.25f},  {1.2f, -0.25f},
    {2, 0},       {1.2f, 0.3f},  {1.2f, -0.3f}, {2, 0},         {10, 0},
};
constexpr LevelStep kW09L08[] = {polyline(kW09L08Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW10L01Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.3f},  {1.2f, -0.3f}, {1.75f, 0},     {1.2f, 0.35f},  {1.2f, -0.35f},
    {1.75f, 0},   {1.2f, 0.3f},  {1.2f, -0.3f}, {1.75f, 0},    {1.2f, 0.35f},  {1.2f, -0.35f}, {1.75f, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0},    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW10L01[] = {polyline(kW10L01Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW10L02Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW10L02[] = {polyline(kW10L02Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW10L03Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.4f},   {1.2f, -0.4f}, {1.5f, 0},
    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.5f, 0},      {1.2f, 0.4f},  {1.2f, -0.4f},
    {1.5f, 0},     {1.2f, 0.45f},  {1.2f, -0.45f}, {1.5f, 0},     {10, 0},
};
constexpr LevelStep kW10L03[] = {polyline(kW10L03Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW10L04Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {1.75f, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW10L04[] = {polyline(kW10L04Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW10L05Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW10L05[] = {polyline(kW10L05Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW10L06Points[] = {
    {-0.5f, 0},     {6, 0},    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW10L06[] = {polyline(kW10L06Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW10L07Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.35f}, {1.2f, -0.35f}, {1.75f, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0},    {1.2f, 0.35f},  {1.2f, -0.35f},
    {1.75f, 0},   {1.2f, 0.4f},  {1.2f, -0.4f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW10L07[] = {polyline(kW10L07Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW10L08Points[] = {
    {-0.5f, 0},     {6, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {2, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {2, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW10L08[] = {polyline(kW10L08Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW13L01Points[] = {
    {-0.5f, 0},    {6, 0},     {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW13L01[] = {polyline(kW13L01Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW13L02Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.3f},  {1.2f, -0.3f}, {2, 0},         {1.2f, 0.35f},  {1.2f, -0.35f},
    {2, 0},       {1.2f, 0.3f},  {1.2f, -0.3f}, {2, 0},        {1.2f, 0.35f},  {1.2f, -0.35f}, {2, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {2, 0},        {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0},         {10, 0},
};
constexpr LevelStep kW13L02[] = {polyline(kW13L02Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW13L03Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW13L03[] = {polyline(kW13L03Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW13L04Points[] = {
    {-0.5f, 0},    {6, 0},         {1.2f, 0.4f},   {1.2f, -0.4f}, {1.75f, 0},
    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0},     {1.2f, 0.4f},  {1.2f, -0.4f},
    {1.75f, 0},    {1.2f, 0.45f},  {1.2f, -0.45f}, {1.75f, 0},    {10, 0},
};
constexpr LevelStep kW13L04[] = {polyline(kW13L04Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW13L05Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW13L05[] = {polyline(kW13L05Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW13L06Points[] = {
    {-0.5f, 0},    {6, 0},    {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW13L06[] = {polyline(kW13L06Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW13L07Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW13L07[] = {polyline(kW13L07Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW13L08Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {2, 0},        {1.2f, 0.35f},  {1.2f, -0.35f},
    {2, 0},       {1.2f, 0.4f},  {1.2f, -0.4f}, {2, 0},         {10, 0},
};
constexpr LevelStep kW13L08[] = {polyline(kW13L08Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW14L01Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.4f},  {1.2f, -0.4f}, {1.75f, 0},     {1.2f, 0.45f},  {1.2f, -0.45f},
    {1.75f, 0},   {1.2f, 0.4f},  {1.2f, -0.4f}, {1.75f, 0},    {1.2f, 0.45f},  {1.2f, -0.45f}, {1.75f, 0},
    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.75f, 0},    {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW14L01[] = {polyline(kW14L01Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW14L02Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {1.2f, 0.5f},
    {1.2f, -0.5f}, {2, 0}, {1.2f, 0.45f}, {1.2f, -0.45f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW14L02[] = {polyline(kW14L02Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW14L03Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.25f}, {1.2f, -0.25f}, {1.5f, 0},
    {1.2f, 0.3f}, {1.2f, -0.3f}, {1.5f, 0},     {1.2f, 0.25f},  {1.2f, -0.25f},
    {1.5f, 0},    {1.2f, 0.3f},  {1.2f, -0.3f}, {1.5f, 0},      {10, 0},
};
constexpr LevelStep kW14L03[] = {polyline(kW14L03Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW14L04Points[] = {
    {-0.5f, 0},     {6, 0},     {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {1.2f, 0.35f},
    {1.2f, -0.35f}, {1.75f, 0}, {1.2f, 0.3f}, {1.2f, -0.3f}, {1.75f, 0}, {10, 0},
};
constexpr LevelStep kW14L04[] = {polyline(kW14L04Points), rounding(17, 0.6f, kPi18)};

constexpr Ponto kW14L05Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {1.2f, 0.35f}, {1.2f, -0.35f}, {2, 0}, {1.2f, 0.4f},
    {1.2f, -0.4f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW14L05[] = {polyline(kW14L05Points), rounding(20, 0.6f, kPi18)};

constexpr Ponto kW14L06Points[] = {
    {-0.5f, 0},     {6, 0},    {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0}, {1.2f, 0.45f},
    {1.2f, -0.45f}, {1.5f, 0}, {1.2f, 0.4f}, {1.2f, -0.4f}, {1.5f, 0}, {10, 0},
};
constexpr LevelStep kW14L06[] = {polyline(kW14L06Points), rounding(11, 0.6f, kPi18)};

constexpr Ponto kW14L07Points[] = {
    {-0.5f, 0},   {6, 0},        {1.2f, 0.45f}, {1.2f, -0.45f}, {1.75f, 0},
    {1.2f, 0.5f}, {1.2f, -0.5f}, {1.75f, 0},    {1.2f, 0.45f},  {1.2f, -0.45f},
    {1.75f, 0},   {1.2f, 0.5f},  {1.2f, -0.5f}, {1.75f, 0},     {10, 0},
};
constexpr LevelStep kW14L07[] = {polyline(kW14L07Points), rounding(14, 0.6f, kPi18)};

constexpr Ponto kW14L08Points[] = {
    {-0.5f, 0},    {6, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {1.2f, 0.3f},
    {1.2f, -0.3f}, {2, 0}, {1.2f, 0.25f}, {1.2f, -0.25f}, {2, 0}, {10, 0},
};
constexpr LevelStep kW14L08[] = {polyline(kW14L08Points), rounding(17, 0.6f, kPi18)};

struct WorldSteps {
  int world;
  std::array<std::span<const LevelStep>, 8> levels;
};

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

std::span<const LevelStep> builtInLevelSteps(int world, int level) {
  if (level < 1 || level > 8) return {};
  for (const WorldSteps& entry : kWorlds) {
    if (entry.world == world) return entry.levels[static_cast<std::size_t>(level - 1)];
  }
  return {};
}

}  // namespace velkor
