// Sound synthesis: tones, noise bursts, rattles and short chords for the samples; simple
// chord-and-melody tunes and a murmuring crowd for the streams. Everything is seeded, so the
// same bytes come out every time.
#include "sound_art.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/data_file_sizes.h"
#include "platform/sound_bank.h"
#include "platform/sound_wave.h"

namespace {

// Turns a table of synthesis recipes and a few seeded generators into PCM bytes. A sample goes
// from its table row through Synthesize, which builds a signal of doubles, to ToPcm, which scales
// it to 16-bit values; BuildSampleBank packs the results. A stream takes its signal from Crowd or
// Tune, then passes through FadeEnds, ToPcm and the wave encoder. Levels inside a generator are
// therefore relative, since ToPcm sets the final loudness. Noise state is local to each call, so
// sounds can be built in any order, but adding or moving a draw within a generator changes its
// later output.
constexpr double Pi = 3.14159265358979323846;

// A xorshift generator. The seed must not be zero: zero maps to itself, and Next would then return
// -1 forever.
struct Noise {
    std::uint32_t state;
    double Next() {   // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

enum SynthKind : std::uint8_t {
    SynthClick,      // a short tick at f0
    SynthTone,       // a decaying tone gliding from f0 to f1
    SynthChord,      // f0 with a major third and a fifth, decaying
    SynthNoise,      // a noise burst, lowpassed at f0, decaying
    SynthRattle,     // clicks f0 times a second over a low rumble
    SynthHum,        // a steady buzz at f0 with its harmonics
    SynthWash,       // steady noise lowpassed at f0
    SynthVoice,      // a wavering voice from f0 to f1 (screams, moans)
    SynthPulses,     // f1 short tones at f0 (laughs, quacks, hammering)
    SynthClaps,      // many short noise bursts
    SynthThunder,    // a crack, then a long low roll
};

// f0 and f1 change meaning with kind: for SynthPulses f1 is a count of pulses, and for SynthNoise
// f0 is a filter cutoff.
struct SampleRow {
    SynthKind kind = SynthClick;
    double f0 = 0;
    double f1 = 0;
    std::uint16_t milliseconds = 0;
    bool loops = false;      // loops are steady and join up end to start
    const char* what = "";
};

// The position in this table is the sample id, so rows must keep their order. A row left off the
// end would still compile, with zero milliseconds, and give an empty sound.
constexpr SampleRow Samples[SampleCount] = {
    {SynthRattle, 14, 0, 1000, true, "lift chain"},
    {SynthRattle, 40, 0, 1000, true, "steel track running"},
    {SynthRattle, 24, 0, 1000, true, "wooden track running"},
    {SynthVoice, 900, 1300, 1400, false, "riders screaming"},
    {SynthClick, 2200, 0, 40, false, "button pressed"},
    {SynthClick, 3000, 0, 30, false, "button released"},
    {SynthNoise, 500, 0, 260, false, "something placed"},
    {SynthVoice, 1100, 1500, 1200, false, "riders screaming"},
    {SynthVoice, 800, 1100, 1600, false, "riders screaming"},
    {SynthNoise, 1800, 0, 900, false, "crash"},
    {SynthChord, 392, 0, 1800, false, "fanfare"},
    {SynthClick, 900, 0, 80, false, "gate"},
    {SynthWash, 2500, 0, 1000, true, "flowing water"},
    {SynthChord, 1568, 0, 400, false, "till"},
    {SynthNoise, 6000, 0, 700, false, "brakes"},
    {SynthNoise, 1200, 0, 400, false, "water placed"},
    {SynthChord, 660, 0, 900, false, "whistle"},
    {SynthNoise, 2400, 0, 600, false, "splash"},
    {SynthVoice, 1000, 1400, 1300, false, "riders screaming"},
    {SynthVoice, 1200, 1700, 1100, false, "riders screaming"},
    {SynthTone, 1760, 1760, 700, false, "bell"},
    {SynthHum, 110, 0, 1000, true, "engine"},
    {SynthChord, 1046, 0, 800, false, "chimes"},
    {SynthClick, 1500, 0, 50, false, "tick"},
    {SynthTone, 180, 90, 700, false, "guest being sick"},
    {SynthTone, 160, 80, 650, false, "guest being sick"},
    {SynthTone, 200, 100, 750, false, "guest being sick"},
    {SynthTone, 140, 70, 700, false, "guest being sick"},
    {SynthWash, 7000, 0, 1000, true, "rain"},
    {SynthThunder, 0, 0, 2600, false, "thunder"},
    {SynthThunder, 0, 0, 2200, false, "thunder"},
    {SynthHum, 220, 0, 1000, true, "electric motor"},
    {SynthWash, 1500, 0, 1000, true, "rushing water"},
    {SynthNoise, 9000, 0, 120, false, "balloon popped"},
    {SynthPulses, 700, 3, 500, false, "hammering"},
    {SynthVoice, 700, 1000, 1500, false, "riders screaming"},
    {SynthNoise, 900, 0, 1400, false, "toilet flushed"},
    {SynthClick, 1200, 0, 60, false, "click"},
    {SynthPulses, 450, 2, 450, false, "duck"},
    {SynthChord, 880, 0, 600, false, "news"},
    {SynthTone, 300, 1200, 180, false, "window opened"},
    {SynthPulses, 320, 5, 900, false, "guest laughing"},
    {SynthPulses, 380, 4, 800, false, "guest laughing"},
    {SynthPulses, 260, 6, 1000, false, "guest laughing"},
    {SynthClaps, 0, 0, 1800, false, "applause"},
    {SynthTone, 120, 95, 1200, false, "door creaking"},
    {SynthVoice, 300, 200, 1600, false, "ghost moaning"},
    {SynthPulses, 180, 6, 1200, false, "evil laugh"},
};

// A one-pole lowpass coefficient for a cutoff frequency.
double LowpassAlpha(double cutoff) {
    // The result lies between 0 and 1 and is the share of the gap to the input that the filter
    // closes per sample. A 2500 Hz cutoff gives about 0.42; lower cutoffs give smaller steps and a
    // duller sound.
    const double rc = 1.0 / (2 * Pi * cutoff);
    const double dt = 1.0 / SampleRate;
    return dt / (rc + dt);
}

// Frequency rounded so that a loop holds whole cycles.
double WholeCycles(double frequency, int length) {
    // For 110 Hz over 10,000 samples, 49.9 cycles round to 50, giving 110.25 Hz. At least one
    // cycle is kept, so a very low frequency does not round to zero. The length must be above
    // zero.
    const double cycles = std::max(1.0, std::round(frequency * length / SampleRate));
    return cycles * SampleRate / length;
}

std::vector<double> Synthesize(const SampleRow& row, std::uint32_t seed) {
    // Rounds down to whole samples: 30 ms is 661.5 samples, so 661.
    const int length = static_cast<int>(static_cast<std::int64_t>(row.milliseconds) * SampleRate / 1000);
    std::vector<double> out(static_cast<std::size_t>(length), 0.0);
    Noise noise{seed};
    double low = 0;
    double phase = 0;
    // The floor of 50 Hz matters for SynthRattle, where f0 is a click rate: rates of 14, 24 and 40
    // all give a 50 Hz cutoff for the rumble.
    const double alpha = LowpassAlpha(std::max(row.f0, 50.0));
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double progress = static_cast<double>(i) / length;
        // Envelopes follow progress, not seconds, so a longer row fades more slowly. This one
        // falls to about 2 percent by the end.
        const double decay = std::exp(-4.0 * progress);
        double value = 0;
        switch (row.kind) {
        case SynthClick:
            value = std::sin(2 * Pi * row.f0 * t) * std::exp(-60.0 * progress);
            break;
        case SynthTone: {
            const double frequency = row.f0 + (row.f1 - row.f0) * progress;
            // A gliding pitch has to add up its phase sample by sample. Computing the sine from
            // frequency times t would sweep too far, because the change in frequency would be
            // applied to all the time already passed.
            phase += 2 * Pi * frequency / SampleRate;
            value = (std::sin(phase) + 0.3 * std::sin(2 * phase)) * decay;
            break;
        }
        case SynthChord:
            for (double ratio : {1.0, 1.25, 1.5}) {
                value += std::sin(2 * Pi * row.f0 * ratio * t) / 3;
            }
            // The first fortieth of the sound ramps up, 45 ms for an 1800 ms chord, which softens
            // the attack.
            value *= std::min(1.0, progress * 40) * decay;
            break;
        case SynthNoise:
            low += alpha * (noise.Next() - low);
            // A constant gain such as 2.5 cancels out in ToPcm; only the shape of the envelope is
            // heard.
            value = low * 2.5 * std::exp(-6.0 * progress);
            break;
        case SynthRattle: {
            const double frequency = WholeCycles(row.f0, length);
            // Runs from 0 to 1 within each click. The noise is loudest at 0 and drops to about a
            // third after a fortieth of the period, roughly 1.8 ms at 14 clicks a second.
            const double beat = std::fmod(t * frequency, 1.0);
            low += alpha * (noise.Next() - low);
            // Two noise draws are used per sample, one for the rumble and one for the clicks. The
            // click rate and the 60 Hz tone are both rounded to whole cycles, so neither breaks
            // off mid-cycle where the loop restarts.
            value = noise.Next() * std::exp(-40.0 * beat) * 0.8 + low * 0.4 +
                    0.2 * std::sin(2 * Pi * WholeCycles(60, length) * t);
            break;
        }
        case SynthHum: {
            const double frequency = WholeCycles(row.f0, length);
            // Multiples of a whole-cycle frequency also complete whole cycles, so the harmonics
            // join at the loop point too.
            for (int harmonic = 1; harmonic <= 5; ++harmonic) {
                value += std::sin(2 * Pi * frequency * harmonic * t) / harmonic;
            }
            value *= 0.5;
            break;
        }
        case SynthWash:
            low += LowpassAlpha(row.f0) * (noise.Next() - low);
            value = low * 1.6;
            break;
        case SynthVoice: {
            // The pitch rises from f0 to f1 at the midpoint and returns to f0: 900, 1300, then 900
            // again for the first scream. The second factor wavers it by 3 percent six times a
            // second.
            const double frequency = (row.f0 + (row.f1 - row.f0) * std::sin(Pi * progress)) *
                                     (1 + 0.03 * std::sin(2 * Pi * 6 * t));
            phase += 2 * Pi * frequency / SampleRate;
            // Turns the phase into a sawtooth from -1 to 1, whose many harmonics sound more like a
            // voice than a sine does; the lowpass then takes off the harsh top.
            const double saw = std::fmod(phase / (2 * Pi), 1.0) * 2 - 1;
            low += LowpassAlpha(2500) * (saw - low);
            value = low * std::sin(Pi * progress);
            break;
        }
        case SynthPulses: {
            const double count = std::max(1.0, row.f1);
            // Position within the current pulse. With three pulses in 500 ms each slot lasts 167
            // ms: about 103 ms of tone, then silence. The envelope reaches zero at 0.625, so the
            // cut at 0.62 comes when the tone is almost gone.
            const double within = std::fmod(progress * count, 1.0);
            const double frequency = row.f0 * (1.0 - 0.2 * within);
            phase += 2 * Pi * frequency / SampleRate;
            value = (std::sin(phase) + 0.5 * std::sin(3 * phase)) * std::sin(Pi * std::min(1.0, within * 1.6)) *
                    (within < 0.62 ? 1.0 : 0.0) * 0.7;
            break;
        }
        case SynthClaps: {
            // The sine term shifts the beat back and forth, so the rate drifts between about 20
            // and 26 claps a second instead of sounding mechanical.
            const double beat = std::fmod(t * 23.0 + 0.37 * std::sin(t * 7), 1.0);
            value = noise.Next() * std::exp(-30.0 * beat) * std::sin(Pi * progress);
            break;
        }
        case SynthThunder:
            // The first 5 percent, 130 ms of a 2600 ms sound, is the bright crack; the rest is the
            // roll. Both use the same filter state, so the signal carries over when the cutoff
            // drops.
            low += LowpassAlpha(progress < 0.05 ? 3000 : 180) * (noise.Next() - low);
            value = low * (progress < 0.05 ? 3.0 : 4.0 * std::exp(-3.0 * progress));
            break;
        }
        out[static_cast<std::size_t>(i)] = value;
    }
    // Loops are left out because a fade would leave a dip at each repeat. Half the length caps the
    // fade, so the two ramps cannot overlap in a very short sound.
    if (!row.loops) {
        // A few milliseconds of fade at each end, so a sound never starts or stops with a click.
        const int fade = std::min(length / 2, static_cast<int>(SampleRate / 200));
        for (int i = 0; i < fade; ++i) {
            const double gain = static_cast<double>(i) / fade;
            out[static_cast<std::size_t>(i)] *= gain;
            out[static_cast<std::size_t>(length - 1 - i)] *= gain;
        }
    }
    return out;
}

// Scales the signal so that its largest value lands on peak: 0.7 gives 22937. Peak must not exceed
// 1, or values would no longer fit in 16 bits. The tiny starting value of largest avoids dividing
// by zero when the signal is silent.
std::vector<std::int16_t> ToPcm(const std::vector<double>& signal, double peak) {
    double largest = 1e-9;
    for (double value : signal) {
        largest = std::max(largest, std::abs(value));
    }
    std::vector<std::int16_t> pcm(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(std::lround(signal[i] / largest * peak * 32767));
    }
    return pcm;
}

// Low byte first, as WAVE data requires; bits above the sixteenth are dropped.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Signals are computed at SampleRate but labelled with StreamSampleRate. If the two differed,
// sounds would play at the wrong speed and pitch.
static_assert(StreamSampleRate == SampleRate);

void PutPcm(std::vector<std::uint8_t>& out, const std::vector<std::int16_t>& pcm) {
    for (std::int16_t value : pcm) {
        PutU16(out, static_cast<std::uint16_t>(value));
    }
}

// A sine through a table: the tunes need tens of millions of them.
double FastSine(double cycles) {
    constexpr int TableSize = 4096;
    static const std::vector<double> table = [] {
        // One extra entry repeats the start of the cycle, so reading index + 1 stays in bounds
        // when index is 4095.
        std::vector<double> values(TableSize + 1);
        for (int i = 0; i <= TableSize; ++i) {
            values[static_cast<std::size_t>(i)] = std::sin(2 * Pi * i / TableSize);
        }
        return values;
    }();
    // The argument is in cycles, not radians, and only its fractional part counts: 0.25 and 7.25
    // both give position 1024, the crest. Callers can therefore let phases grow without wrapping
    // them.
    const double position = (cycles - std::floor(cycles)) * TableSize;
    const int index = static_cast<int>(position);
    const double fraction = position - index;
    return table[static_cast<std::size_t>(index)] * (1 - fraction) + table[static_cast<std::size_t>(index) + 1] * fraction;
}

// Note 69 is 440 Hz and twelve notes double the frequency, so note 57 is 220 Hz.
double NoteFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A tune: a chord progression with a bass, soft chords and a pentatonic melody, the key and pace
// chosen by the track.
std::vector<double> Tune(int track, int length) {
    Noise random{0x9E3779B9u ^ static_cast<std::uint32_t>(track * 2654435761u)};
    // Since 5 and 12 share no factor, twelve consecutive tracks go through twelve different keys,
    // notes 45 to 56. The next line sets 96 to 143 beats a minute in the same way; track 0 has
    // 13,781 samples per beat.
    const int root = 45 + (track * 5) % 12;   // MIDI note of the key's bass
    const int beatSamples = static_cast<int>(SampleRate * 60.0 / (96 + (track * 7) % 48));
    // Semitones above the root. Each chord lasts four beats, so the progression repeats after
    // sixteen.
    constexpr int Progression[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    constexpr int Pentatonic[5] = {0, 2, 4, 7, 9};
    // A per-sample factor that brings the bass down to about 5 percent by the next beat, where it
    // is struck again.
    const double bassFade = std::exp(-3.0 / beatSamples);
    std::vector<double> out(static_cast<std::size_t>(length), 0.0);
    double bassStep = 0;
    double chordSteps[3] = {};
    double bassPhase = 0;
    double chordPhases[3] = {};
    double bassLevel = 0;
    double melodyStep = 0;
    double melodyPhase = 0;
    double melodyLevel = 0;
    double melodyFade = 1;
    int melodyEnd = 0;
    int melodyAge = 0;
    for (int i = 0; i < length; ++i) {
        // Beat 5, for example, falls in the second group of four and takes the second chord. Only
        // the steps change here; the phases run on, so the chord changes pitch without a jump in
        // the waveform.
        if (i % beatSamples == 0) {
            const int* chord = Progression[(i / beatSamples / 4) % 4];
            bassStep = NoteFrequency(root + chord[0] - 12) / SampleRate;
            for (int k = 0; k < 3; ++k) {
                chordSteps[k] = NoteFrequency(root + 12 + chord[k]) / SampleRate;
            }
            bassLevel = 0.35;
        }
        // melodyEnd starts at 0, so the first note begins at once. A note lasts a full beat about
        // 65 percent of the time and otherwise half a beat, and about one in five is raised an
        // octave.
        if (i >= melodyEnd) {
            const int noteLength = beatSamples * (random.Next() > 0.3 ? 1 : 2) / 2;
            const int step = static_cast<int>((random.Next() + 1) * 2.5) % 5;
            melodyStep = NoteFrequency(root + 24 + Pentatonic[step] + (random.Next() > 0.6 ? 12 : 0)) / SampleRate;
            melodyEnd = i + noteLength;
            melodyFade = std::exp(-2.5 / noteLength);
            melodyLevel = 0.3;
            melodyAge = 0;
        }
        double value = bassLevel * FastSine(bassPhase);
        for (int k = 0; k < 3; ++k) {
            value += 0.12 * FastSine(chordPhases[k]);
            chordPhases[k] += chordSteps[k];
        }
        // The 50-sample ramp, about 2 ms, hides the jump in level when a new note starts.
        value += melodyLevel * FastSine(melodyPhase) * std::min(1.0, melodyAge / 50.0);
        bassPhase += bassStep;
        melodyPhase += melodyStep;
        bassLevel *= bassFade;
        melodyLevel *= melodyFade;
        ++melodyAge;
        out[static_cast<std::size_t>(i)] = value;
    }
    return out;
}

std::vector<double> Crowd(int length) {
    Noise random{0xC0FFEEu};
    std::vector<double> out(static_cast<std::size_t>(length), 0.0);
    double low = 0;
    double band = 0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double n = random.Next();
        low += LowpassAlpha(900) * (n - low);
        // Subtracting this second, lower filter from the first leaves a band of roughly 300 to 900
        // Hz, where a distant crowd's murmur sits.
        band += LowpassAlpha(300) * (low - band);
        // Two slow waves of unrelated rates keep the swell from sounding regular. The factor stays
        // between 0.2 and 1, so the crowd never falls silent.
        const double murmur = 0.6 + 0.25 * std::sin(2 * Pi * 0.7 * t) + 0.15 * std::sin(2 * Pi * 2.3 * t + 1);
        out[static_cast<std::size_t>(i)] = (low - band) * murmur;
    }
    return out;
}

void FadeEnds(std::vector<double>& signal) {
    // 441 samples, or 20 ms, at each end, limited to half the signal so that the ramps do not
    // overlap.
    const std::size_t fade = std::min(signal.size() / 2, std::size_t{SampleRate / 50});
    for (std::size_t i = 0; i < fade; ++i) {
        const double gain = static_cast<double>(i) / static_cast<double>(fade);
        signal[i] *= gain;
        signal[signal.size() - 1 - i] *= gain;
    }
}

}  // namespace

std::vector<std::int16_t> SynthesizeSample(int sample) {
    if (sample < 0 || sample >= SampleCount) {
        return {};
    }
    // Each id gets its own nonzero seed, so two noise rows with equal settings would still sound
    // different.
    return ToPcm(Synthesize(Samples[sample], 0x1234567u + static_cast<std::uint32_t>(sample) * 7919u), 0.7);
}

std::vector<std::uint8_t> BuildSampleBank() {
    const WaveFormat format = MakePcmFormat(StreamChannelCount, StreamSampleRate, StreamBitsPerSample);
    // The buffers are sized before the loop and live until encoding is done, so they do not move
    // while entries are being filled from them.
    std::vector<std::vector<std::uint8_t>> pcm(SampleCount);
    std::vector<SampleBankEntry> entries(SampleCount);
    for (int sample = 0; sample < SampleCount; ++sample) {
        PutPcm(pcm[static_cast<std::size_t>(sample)], SynthesizeSample(sample));
        entries[static_cast<std::size_t>(sample)] = {.format = format, .pcm = pcm[static_cast<std::size_t>(sample)]};
    }
    return EncodeSampleBank(entries, SampleBankFileBytes);
}

// Data file 3 is the crowd; any other number is used as the track and so picks the tune's key,
// pace and melody. A size too small for the header gives an empty result.
std::vector<std::uint8_t> BuildStreamFile(int dataFileNumber, std::uint32_t sizeBytes) {
    if (sizeBytes < StreamWaveHeaderBytes) {
        return {};
    }
    const std::uint32_t dataBytes = StreamPcmBytes(sizeBytes);
    // Two bytes per 16-bit sample.
    const int length = static_cast<int>(dataBytes / 2);
    std::vector<double> signal = dataFileNumber == 3 ? Crowd(length) : Tune(dataFileNumber, length);
    // The fade must come before ToPcm, which measures the peak of the signal it is given. The
    // crowd is then set a little quieter than the music, 0.5 against 0.6.
    FadeEnds(signal);
    std::vector<std::uint8_t> pcm;
    PutPcm(pcm, ToPcm(signal, dataFileNumber == 3 ? 0.5 : 0.6));
    std::vector<std::uint8_t> file =
        EncodeWaveFile(MakePcmFormat(StreamChannelCount, StreamSampleRate, StreamBitsPerSample), pcm);
    file.resize(sizeBytes, 0);   // an odd manifest size leaves one byte after the data
    return file;
}
