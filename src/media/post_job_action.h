#pragma once

#include <QString>

// Work done after a job's process ended: a tool's success action files the temporary output,
// the shared failure action deletes it. The job that holds an action owns and deletes it.
class PostJobAction
{
public:
    PostJobAction() = default;
    virtual ~PostJobAction() = default;

    // Runs once per ended run, on the job's thread, inside the job's ending step. A success action
    // returns false when it could not file the output: the job then ends as failed, not finished.
    virtual bool doAction() = 0;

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
