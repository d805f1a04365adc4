#include "Jobs.h"
void AddMenuJobs(const Context&, JobList&) {}
void AddAlbumJobs(const Context&, JobList&) {}
void AddNovelFrameJobs(const Context&, JobList&) {}
void AddStoryJobs(const Context&, JobList&) {}
void AddSoundJobs(const Context&, JobList&) {}
