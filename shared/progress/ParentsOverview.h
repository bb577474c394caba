#pragma once

#include "ArithmeticReport.h"
#include "CharacterReport.h"
#include "MovieReport.h"
#include "PracticeTime.h"
#include "ProgressLog.h"
#include "ReviewSchedule.h"

// The first page of the parents' window, read in one go: the last weeks of practice and everything known about
// the child's facts and characters.
namespace progress {

struct Overview {
    QDate first;                              // the first day shown
    QDate last;                               // today
    std::vector<PracticeDay> practice;        // every day from first to last
    std::vector<OperationPeriod> arithmetic;  // per week from first on
    FactGrid addition;                        // 0 to 10
    FactGrid multiplication;                  // 0 to 10
    std::vector<LessonKnowledge> lessons;     // in the order given
    std::vector<DueCharacter> due;            // for review now
    std::vector<ConfusedPair> confused;       // the ten most confused
    std::vector<MovieCount> movies;           // watched within the weeks
};

// Reads the log twice: the whole history of checks and quiz answers (for the memory of each fact and character)
// and the other events of the weeks shown.
Overview readOverview(const ProgressLog& log, int weeks, const std::vector<LessonCharacters>& lessons);

}  // namespace progress
