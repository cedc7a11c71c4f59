"""Turns a line of Japanese into phrases of beats, the syllables that a voice sings."""

import random
import re
import unicodedata
from dataclasses import dataclass, replace

HUM = "N"  # in place of a vowel: ん
CATCH = ""  # in place of a vowel: the silent beat of っ

MOST_BEATS = 22  # more would still be babbling when the player has read the line
PAUSE_BEATS = 3  # about what the end of a phrase adds
LAST_BEATS = 5  # how a line ends says most about its speaker, so shortening spares the end


@dataclass(frozen=True)
class Beat:
    consonant: str
    vowel: str
    mark: str = ""  # on the last beat of a phrase: one of ? ! . , or ~ for trailing off


def guessed_beats(character):
    """Readings are not known, so a kanji or a digit gets two likely beats, always the same ones."""
    chance = random.Random(ord(character))
    first = Beat(chance.choice("KSTNHMR"), chance.choice("AAIUEOO"))
    return [first, chance.choice([Beat("", "I"), Beat("", "U"), Beat("", HUM), Beat("K", "U"), Beat("R", "I")])]


def word_beats(word):
    beats = []
    for character in word:
        kana = re.fullmatch(r"(?:HIRAGANA|KATAKANA) LETTER (SMALL )?(\w+)", unicodedata.name(character, ""))
        small, sound = kana.groups() if kana else (None, None)
        if character == "ー":
            beats += [Beat("", beat.vowel) for beat in beats[-1:]]
        elif small and sound == "TU":
            beats.append(Beat("", CATCH))
        elif small and beats:
            beats[-1] = replace(beats[-1], vowel=sound[-1])
        elif kana:
            beats.append(Beat(sound[:-1], sound[-1]))
        elif character.isascii() and character.isalpha():
            beats += [Beat("R", character.upper())] if character in "aiueoAIUEO" else []
        elif character.isalnum():
            beats += guessed_beats(character)
    return beats


def phrase_mark(punctuation):
    marks = (("?", "?"), ("!", "!"), (".〜~", "~"), ("。", "."))
    return next((mark for signs, mark in marks if set(signs) & set(punctuation)), ",")


def phrases(text):
    """The line as lists of beats. One without a word, such as "……", is a hum."""
    plain = unicodedata.normalize("NFKC", text).strip() + "。"
    beats = []
    for word, punctuation in re.findall(r"([^?!.〜~。、,]+)([?!.〜~。、,]+)", plain):
        sung = word_beats(word)
        while sung and sung[-1].vowel == CATCH:
            sung.pop()
        beats += sung[:-1] + [replace(beat, mark=phrase_mark(punctuation)) for beat in sung[-1:]]
    while len(beats) + PAUSE_BEATS * sum(bool(beat.mark) for beat in beats[:-1]) > MOST_BEATS:
        del beats[-LAST_BEATS - 1]
    beats = beats or [Beat("", HUM, phrase_mark(plain))]

    ends = [place + 1 for place, beat in enumerate(beats) if beat.mark]
    return [beats[start:end] for start, end in zip([0, *ends], ends)]
