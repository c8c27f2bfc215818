# Starts (-Dfresh=ON) or ends one ctest run's folder of golden-file records (support/Golden.h):
#     cmake -Dfolder=FOLDER [-Dfresh=ON] -P GoldenRun.cmake
file(REMOVE_RECURSE "${folder}")
if(fresh)
  file(MAKE_DIRECTORY "${folder}")
endif()
