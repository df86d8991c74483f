# Copies the web pages (when there are any) into the application folder's Resources/web.
if(EXISTS "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${DST}")
endif()
