#pragma once

#include "media/filing_outcome.h"

#include <QString>

#include <functional>

// Work done after a job's process ended: a tool's success action files the temporary output,
// the shared failure action deletes it. The job that holds an action owns and deletes it.
class PostJobAction
{
public:
    // The result of a started action, and a line for the job's log (empty for none).
    using Done = std::function<void(bool ok, const QString &logLine)>;
    // Told of an outcome that changed after the action reported (see setOutcomeListener).
    using OutcomeListener = std::function<void(const FilingOutcome &outcome)>;

    PostJobAction() = default;
    virtual ~PostJobAction() = default;

    // Does the action at once, on the calling thread. A success action returns false when it could
    // not file the output: the job then ends as failed, not finished.
    virtual bool doAction() = 0;

    // How the job's ending step runs a success action: once per ended run, on the job's thread.
    // The default calls done(doAction(), "") at once. An action with long work overrides it to do
    // that work off the job's thread and call `done` later, once, on the job's thread, and never
    // after it was deleted; until then the job stays running.
    virtual void startAction(Done done) { done(doAction(), QString()); }
    // The job was stopped while a started action works: it should end soon; `done` still comes.
    virtual void cancelAction() { }
    // After a run whose output the action could not file: true when the output could not be put
    // anywhere else either and stays where the job wrote it, so the job must not delete it.
    virtual bool outputLeftInPlace() const { return false; }
    // What the action made of the output at its last run: where it was filed or kept, and
    // whether it was recorded (None for an action that files nothing, or before a run ended).
    // The job reports it with its end; the action keeps no pointer to whoever stores it.
    virtual FilingOutcome outcome() const { return FilingOutcome(); }
    // The job that holds the action hears through `listener`, on the action's thread, when the
    // outcome changes after the action reported (a history record written once a lock ended).
    virtual void setOutcomeListener(OutcomeListener) { }

    PostJobAction(const PostJobAction &) = delete;
    PostJobAction &operator=(const PostJobAction &) = delete;
};

// Deletes a job's temporary output after a failed or stopped run.
class ConvertPostJobFailedAction : public PostJobAction
{
public:
    explicit ConvertPostJobFailedAction(const QString &path);

    // Removes the file (a missing one is no error), logs "remove temp file:" and the path;
    // always true.
    bool doAction() override;

    QString path() const { return m_path; }

private:
    QString m_path;
};
