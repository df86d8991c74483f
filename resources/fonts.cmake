# Application fonts: TTF files fetched by scripts/setup, copied under their resource names and
# compiled in as ":/font/<name>.ttf".
set(_font_root ${CMAKE_SOURCE_DIR}/.deps/npm/fonts)
set(_font_out ${CMAKE_CURRENT_BINARY_DIR}/font)
# resource name = package/face folder/file name
set(_fonts
  "OpenSans-Regular=open-sans/400Regular/OpenSans_400Regular"
  "OpenSans-Semibold=open-sans/600SemiBold/OpenSans_600SemiBold"
  "Poppins-Black=poppins/900Black/Poppins_900Black"
  "Poppins-BlackItalic=poppins/900Black_Italic/Poppins_900Black_Italic"
  "Poppins-Bold=poppins/700Bold/Poppins_700Bold"
  "Poppins-BoldItalic=poppins/700Bold_Italic/Poppins_700Bold_Italic"
  "Poppins-ExtraBold=poppins/800ExtraBold/Poppins_800ExtraBold"
  "Poppins-ExtraBoldItalic=poppins/800ExtraBold_Italic/Poppins_800ExtraBold_Italic"
  "Poppins-ExtraLight=poppins/200ExtraLight/Poppins_200ExtraLight"
  "Poppins-ExtraLightItalic=poppins/200ExtraLight_Italic/Poppins_200ExtraLight_Italic"
  "Poppins-Italic=poppins/400Regular_Italic/Poppins_400Regular_Italic"
  "Poppins-Light=poppins/300Light/Poppins_300Light"
  "Poppins-LightItalic=poppins/300Light_Italic/Poppins_300Light_Italic"
  "Poppins-Medium=poppins/500Medium/Poppins_500Medium"
  "Poppins-MediumItalic=poppins/500Medium_Italic/Poppins_500Medium_Italic"
  "Poppins-Regular=poppins/400Regular/Poppins_400Regular"
  "Poppins-SemiBold=poppins/600SemiBold/Poppins_600SemiBold"
  "Poppins-SemiBoldItalic=poppins/600SemiBold_Italic/Poppins_600SemiBold_Italic"
  "Poppins-Thin=poppins/100Thin/Poppins_100Thin"
  "Poppins-ThinItalic=poppins/100Thin_Italic/Poppins_100Thin_Italic")

set(_font_entries "")
set(_font_missing "")
foreach(_entry ${_fonts})
  string(REPLACE "=" ";" _pair "${_entry}")
  list(GET _pair 0 _name)
  list(GET _pair 1 _source)
  string(FIND "${_source}" "/" _slash)
  string(SUBSTRING "${_source}" 0 ${_slash} _package)
  string(SUBSTRING "${_source}" ${_slash} -1 _face)
  set(_source ${_font_root}/${_package}/package${_face}.ttf)
  if(EXISTS ${_source})
    configure_file(${_source} ${_font_out}/${_name}.ttf COPYONLY)
    string(APPEND _font_entries "    <file>font/${_name}.ttf</file>\n")
  else()
    list(APPEND _font_missing ${_name})
  endif()
endforeach()

if(_font_missing)
  message(WARNING "fonts: ${_font_missing} missing (run scripts/setup); the font fallback takes over")
endif()
if(_font_entries)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc.in
       "<RCC>\n  <qresource prefix=\"/\">\n${_font_entries}  </qresource>\n</RCC>\n")
  configure_file(${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc.in ${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc COPYONLY)
  list(APPEND TONVEXA_QRC_FILES ${CMAKE_CURRENT_BINARY_DIR}/fonts.qrc)
endif()
