#pragma once

namespace Quor::QuorUtilities::Science {

// Scalar helpers shared by the world, rockets, cameras, audio and UI. Single precision throughout.
class QuorMath {
public:
    // pi/2 as a float (bit pattern 0x3FC90FDB).
    static const float HalfPI;

    // Remainder that is never negative for a positive modulus (unlike fmod and %).
    static float Mod(float value, float mod);
    static int Mod(int value, int mod);

    // Linear maps; not clamped.
    static float Map01(float value, float fromMin, float fromMax);
    static float Map(float value, float fromMin, float fromMax, float toMin, float toMax);

    // Audio levels: silence (0 or below) is -144 dB.
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibel);

    // True only for 0 and values within a few of the smallest positive floats.
    static bool ApproximatelyZero(float value);
};

}  // namespace Quor::QuorUtilities::Science
