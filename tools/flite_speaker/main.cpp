// Speaks texts in Tovin's voice for the content compiler, in the form that
// content/speech/synthesis.cpp describes. It is a program of its own because the library keeps
// global state, the random generator among it: threads of one process would give different bytes
// on every run.

#include <flite/flite.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace {

cst_val* (*usualWordsOf)(cst_item*) = nullptr;

/// The library guesses at "read" and "lead" before it looks at added words, so they go first here.
cst_val* WordsOf(cst_item* token) {
  const cst_lexicon* lexicon = val_lexicon(feat_val(item_utt(token)->features, "lexicon"));
  if (val_assoc_string(item_name(token), lexicon->lex_addenda) == nullptr)
    return usualWordsOf(token);
  return cons_val(string_val(item_name(token)), nullptr);
}

void AddWords(cst_voice* voice, const char* file) {
  usualWordsOf = val_itemfunc(feat_val(voice->features, "tokentowords_func"));
  feat_set(voice->features, "tokentowords_func", itemfunc_val(WordsOf));

  cst_lexicon* lexicon = val_lexicon(feat_val(voice->features, "lexicon"));
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    lexicon->lex_addenda =
        cons_val(cst_lex_make_entry(lexicon, line.c_str()), lexicon->lex_addenda);
  }
}

bool WriteSamples(cst_utterance* utterance, const std::string& file) {
  const cst_wave* wave = utt_wave(utterance);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(wave->samples),
            wave->num_samples * static_cast<std::streamsize>(sizeof(*wave->samples)));
  return out.flush().good();
}

bool WriteTimes(cst_utterance* utterance, const std::string& file) {
  int place = 0;
  for (cst_item* token = utt_rel_head(utterance, "Token"); token; token = item_next(token)) {
    item_set_int(token, "place", ++place);
  }
  std::ofstream out(file);
  out << utt_wave(utterance)->sample_rate << '\n';
  for (cst_item* sound = utt_rel_head(utterance, "Segment"); sound; sound = item_next(sound)) {
    out << ffeature_int(sound, "R:SylStructure.parent.parent.R:Token.parent.place") << ' '
        << item_feat_float(sound, "end") << '\n';
  }
  return out.flush().good();
}

bool Speak(cst_voice* voice, const std::string& text, const std::string& name) {
  std::srand(1);
  cst_utterance* utterance = flite_synth_text(text.c_str(), voice);
  if (utterance == nullptr) return false;
  const bool written =
      WriteSamples(utterance, name + ".raw") && WriteTimes(utterance, name + ".times");
  delete_utterance(utterance);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: flite_speaker STRETCH WORDS_FILE TEXTS_FILE\n";
    return EXIT_FAILURE;
  }
  flite_init();
  cst_voice* voice = register_cmu_us_rms(nullptr);
  feat_set_float(voice->features, "duration_stretch", std::strtof(argv[1], nullptr));
  AddWords(voice, argv[2]);

  std::ifstream texts(argv[3]);
  int index = 0;
  for (std::string text; std::getline(texts, text); ++index) {
    if (!Speak(voice, text, std::to_string(index))) {
      std::cerr << "cannot speak \"" << text << "\"\n";
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}
