// The painters of effect sprites and litter (rows SpriteKindMisc and SpriteKindLitter of
// SpritePaintHandlers), and the image numbers they draw.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t RisingParticleImages = 0xDC65;    // + frame 1..13
inline constexpr int RisingParticleImageCount = 13;
inline constexpr std::uint32_t CrashParticleImages = 0xDC29;     // 5 sets of 12 frames
inline constexpr int CrashParticleImageCount = 60;
inline constexpr std::uint32_t BalloonImages = 0xDC73;           // 8 floating, then 5 bursting
inline constexpr int BalloonFloatingImages = 8;
inline constexpr int BalloonImageCount = 13;
inline constexpr std::uint32_t ExplosionCloudImages = 0xDF70;
inline constexpr int ExplosionCloudImageCount = 18;
inline constexpr std::uint32_t CrashSplashImages = 0xDF82;
inline constexpr int CrashSplashImageCount = 28;
inline constexpr std::uint32_t ExplosionFlareImages = 0xDFA1;
inline constexpr int ExplosionFlareImageCount = 31;
inline constexpr std::uint32_t FountainJetImages = 0xE017;       // 16 frames by 4 headings
inline constexpr int FountainJetImageCount = 64;
inline constexpr std::uint32_t LitterImages = 0xE057;            // two by litter type
inline constexpr int LitterImageCount = 10;
inline constexpr std::uint32_t WaterBirdImages = 0xE061;         // 14 poses by 4 directions
inline constexpr int WaterBirdPoses = 14;
inline constexpr int WaterBirdImageCount = 56;

void PaintMiscSprite(std::uint16_t spriteIndex, int z, int imageDirection);
void PaintLitterSprite(std::uint16_t spriteIndex, int z, int imageDirection);
