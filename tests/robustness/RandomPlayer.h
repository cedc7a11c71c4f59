#pragma once

#include <deque>
#include <map>
#include <random>

#include "tests/support/PlayTest.h"

namespace orlena {

/// Plays without rhyme or reason, but the same way for the same seed.
class RandomPlayer {
public:
    RandomPlayer(PlayTest& game, std::uint32_t seed) : game_(game), random_(seed) {}

    /// One whim: a tap, a double tap, a drag, a key, a pause, or now and then a solved board.
    void doSomething();

    /// From the home room, heads for some part of the game.
    void setOut();
    /// Calmly looks for the way to the hub's home room. False when it finds none.
    bool findTheHub();

    long touches() const { return touches_; }
    /// How often each scene and overlay was met.
    const std::map<std::string, long>& visits() const { return visits_; }
    /// What it did last, for the report of a failure.
    std::string lastDeeds() const;

private:
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }
    Vec2 anywhere() { return {below(700) - 30, below(1200) - 30}; }
    /// Also one that is transparent, sliding or covered.
    Vec2 someButton(const driver::Screen& screen);
    void tap(Vec2 point);
    void drag();
    void note(std::string deed);
    bool solveBoard();
    bool tapAWayOut(const driver::Screen& screen);

    PlayTest& game_;
    std::mt19937 random_;
    long touches_ = 0;
    std::map<std::string, long> visits_;
    std::map<std::string, long> presses_;
    std::deque<std::string> deeds_;
};

}  // namespace orlena
