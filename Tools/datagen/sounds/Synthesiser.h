// The speech synthesiser, through which every voice of the game is recorded: the announcers, the umpires, the players
// and the people in the stands.
#pragma once

#include "datagen/sounds/Clip.h"

#include <string_view>

enum SynthVoice {
    SYNTH_BROADCASTER, ///< A clear, even man's voice, made of recorded sound pairs.
    SYNTH_DEEP_MAN,
    SYNTH_LIGHT_MAN,
    SYNTH_WOMAN,
    SYNTH_VOICE_COUNT
};

struct SynthManner {
    float fStretch = 1.0f;     ///< Above 1 is slower.
    float fPitchHertz = 0.0f;  ///< The middle of the voice.
    float fPitchSpread = 0.0f; ///< How far the voice strays from its middle: the livelier, the wider.
};

/// The words at SAMPLE_RATE and centred on zero, without the silence around them; they fade in and out, so that a
/// sentence strung from several clips has no click at a join. The same words in the same voice and manner always
/// give the same samples, whatever was said before and on whichever thread.
Clip Synth_Say(SynthVoice iVoice, std::string_view text, const SynthManner& manner);
