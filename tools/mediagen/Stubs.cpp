/*
 * Defines AddStoryJobs to queue nothing; linking it beside StoryPictures.cpp would define the
 * function twice.
 */
#include "Jobs.h"
void AddStoryJobs(const Context&, JobList&) {}
