#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace ui {

// The program's one random generator: uniform numbers in [0, 1).
class Rnd {
public:
    virtual ~Rnd() = default;
    virtual double next() = 0;
    virtual void seedFromClock() = 0;
};

class ClockRnd : public Rnd {
public:
    ClockRnd();
    double next() override;
    void seedFromClock() override;

private:
    std::mt19937_64 engine_;
};

// Hands out the values given to it, in order, then repeats the last one (0 when given none).
class ScriptedRnd : public Rnd {
public:
    explicit ScriptedRnd(std::initializer_list<double> values = {});
    void push(double value);
    double next() override;
    void seedFromClock() override { ++seeds_; }
    int seeds() const { return seeds_; }
    int draws() const { return draws_; }

private:
    std::vector<double> values_;
    std::size_t at_ = 0;
    double last_ = 0;
    int seeds_ = 0;
    int draws_ = 0;
};

}  // namespace ui
