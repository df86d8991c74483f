<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Ustawienia kompresji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Rozmiar pliku: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Zastosuj do całej listy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Wszystkie pliki na liście otrzymają ustawienia wybrane przed chwilą.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Kompresja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Kompresuj</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>Kompresja nie powiodła się. Skontaktuj się z nami e-mailem</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Kompresuj wszystko</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompresor</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Kompresowanie</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami e-mailem</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>Szybka konwersja</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
</context>
<context>
    <name>AVDownloaderPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Ustawienia poprawy</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Popraw</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami e-mailem</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Poprawa dźwięku</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Eksportuj wszystko</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Jak źródło</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ten folder nie zawiera obsługiwanych plików audio ani wideo.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>Nie udało się odczytać z pliku dźwięku ani obrazu.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>Plik nie zawiera obrazu wideo.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>Plik nie ma określonego czasu trwania.</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystko</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Połącz wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Czy na pewno anulować łączenie?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Łączenie nie powiodło się. Skontaktuj się z nami e-mailem </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>scalone</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Przytnij audio</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Wczytywanie pliku...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Dodawanie pliku:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>Nie udało się dodać pliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Plik jest uszkodzony lub jego format nie jest obsługiwany. Dodaj inny plik.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Format nie jest obsługiwany lub plik jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Format nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Nieprawidłowy plik.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Dodaj folder</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Liczenie plików w %1</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>Odczyt pliku trwał zbyt długo</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>Dodaj plik</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Przeciągnij i upuść plik tutaj</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Dodaj do konwertera</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Dodaj do kompresora</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Dodaj do przycinania</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Dodaj do łączenia</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analizuje głośność nagrania i automatycznie wyrównuje poziom dźwięku.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Te ustawienia zostaną zastosowane do wszystkich plików na liście.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>Nie udało się usunąć szumów z tego pliku.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>Nie udało się wyrównać głośności tego pliku.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>Nie udało się przygotować tego pliku do odtwarzania.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analizuje głośność nagrania i automatycznie wyrównuje poziom dźwięku.</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Te ustawienia zostaną zastosowane do wszystkich plików na liście.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>Nie można wczytać tego pliku.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>width</source>
        <translation>szerokość</translation>
    </message>
    <message>
        <source>height</source>
        <translation>wysokość</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>Nie można otworzyć folderu, ponieważ nie znaleziono programu, który mógłby go otworzyć:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>Nie można otworzyć pliku, ponieważ nie znaleziono programu, który mógłby go otworzyć:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>Nie znaleziono programu pocztowego. Napisz na adres %1.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>Nie można otworzyć strony internetowej, ponieważ nie znaleziono przeglądarki:
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download MP4/MP3</source>
        <translation>Pobierz MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>Krok 1: Skopiuj link do audio lub wideo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Krok 2: Kliknij &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Wklej link &lt;/span&gt;, aby pobrać z witryny.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Kliknij, aby sprawdzić &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>DownloadedListItemWidget</source>
        <translation>DownloadedListItemWidget</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Dodaj do innej listy</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Downloaded Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Brak wyników dla &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementy:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Szukaj plików</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Brak wyników dla &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Plik został usunięty!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Usuń również pobrany plik</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Wklej link</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>Pobieranie jednym kliknięciem</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Dodano zadanie do kolejki pobierania.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Zgłoś&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Łączenie wideo</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Zapisywanie ...</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Downloading Menu</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystko</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystko</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Konwertowanie muzyki ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Łączenie wideo ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Zapisywanie ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Wynik nie zawiera dźwięku; plik może być za krótki.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Wynik jest krótszy niż plik (%1 s z %2 s).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>Zapisano jako %1, ale nie dodano do listy Zakończone.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>Nie udało się zapisać w folderze wyjściowym. Wynik zachowano jako %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>Nie udało się zapisać w folderze wyjściowym. Wynik pozostał jako %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>Nie udało się zapisać w folderze wyjściowym.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>Brak miejsca &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>W %1 nie ma już wolnego miejsca.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>Brak dźwięku &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Wynik nie zawiera dźwięku; plik może być za krótki.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>Nie znaleziono pliku &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>Pliku już nie ma: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>Nie można odczytać pliku &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>Brak ścieżki dźwiękowej &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>Plik nie ma ścieżki dźwiękowej.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>Narzędzie nie uruchomiło się &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>Nie można uruchomić programu ffmpeg, którego potrzebuje ulepszacz.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>Zatrzymano z zewnątrz &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>Praca została zatrzymana przez inny program.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>Plik się zmienił &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Plik zmienił się podczas odczytu.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>Wynik za krótki &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Wynik jest krótszy niż plik (%1 s z %2 s).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Dodaj do innej listy</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Brak wyników dla &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementy:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Szukaj plików</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Brak wyników dla &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Włącz akcelerację sprzętową</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Włącz ultraszybką konwersję</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Konwertuj wideo/audio między ponad 300 formatami łatwo i szybko.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Zacznij teraz</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompresor</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Zmniejsz rozmiar plików wideo/audio, zachowując oryginalną jakość.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Szybko pobieraj wideo/audio w wysokiej jakości z YouTube i ponad 1000 witryn.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Narzędzia wideo</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Narzędzia obrazu</translation>
    </message>
</context>
<context>
    <name>HomePageBtn</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_3</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Konwerter obrazów</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Ten folder nie zawiera obsługiwanych obrazów.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>Nie udało się odczytać obrazu z pliku.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Własne ustawienia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>JobRowForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konwerter</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompresor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Konwerter obrazów</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Wideo do GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Poprawa dźwięku</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Konwersja zostanie anulowana po zamknięciu programu. Czy na pewno zakończyć?</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Wideo w sieci</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Własne ustawienia</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Jak źródło</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Wysoka jakość</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Średnia jakość</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Niska jakość</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Jakość bezstratna</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Pobieranie wsadowe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Wklej tutaj adresy URL filmów (jeden w wierszu).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Nieprawidłowy URL, skopiuj URL taki jak:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Pobierz napisy, jeśli są dostępne</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nie wykryto prawidłowego URL. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>Skopiuj link do muzyki lub filmu i kliknij &quot;Wklej link&quot;, aby go wkleić.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Nie udało się uruchomić odtwarzacza.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>Nie można odtworzyć tego pliku.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Jak źródło</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Nie można zapisać pliku %1
Być może nie masz uprawnień.
Spróbuj ponownie z innym folderem.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Wklejony link wymaga zalogowania, aby pobrać plik. (Aplikacja nie obsługuje takiego pobierania; aby pobrać ten film, użyj innej aplikacji.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Ten film jest częścią playlisty. Czy chcesz pobrać całą playlistę, czy tylko ten klip?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie powiedzie, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie zostanie wysłane do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz szczegółowo problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Wpisz swoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Podaj adres e-mail do kontaktu</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Wpisz swój e-mail (wymagane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Adres e-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>Włącz pobieranie jednym kliknięciem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>Jeśli wybrana jakość nie jest dostępna, filmy zostaną pobrane w najbliższej jakości</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Pobierz napisy, jeśli są dostępne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>Nie udało się odczytać ustawień ani listy zakończonych plików, ponieważ plik, w którym są przechowywane, jest uszkodzony. Utworzono nowy plik, więc ustawienia wróciły do wartości domyślnych.

Uszkodzony plik zachowano jako %1.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Czy na pewno usunąć wybrany element?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Usuń również przekonwertowany plik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>Używasz najnowszej wersji %1 (%2).</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>Wersja %1 została pobrana i sprawdzona. %2 zostanie teraz zamknięty i pokaże instalator w jego folderze, aby można go było zainstalować.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;informacje o użytkowniku&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Pomoc i wsparcie&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maksymalizuj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Zamknij&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>Format:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystko</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno anulować konwersję?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ten folder nie zawiera obsługiwanych plików audio ani wideo.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>Co nowego</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Wersja %1, wydana %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>Wymagana jest aktualizacja</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>Tej wersji %1 nie można już używać. Zaktualizować %1 teraz czy zakończyć?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>Czy chcesz ją teraz pobrać i zainstalować?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Sprawdzanie pobranego pliku…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Nie można sprawdzić aktualizacji</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>Nie można połączyć się z serwerem aktualizacji lub nie zwrócił on użytecznej odpowiedzi. Sprawdź połączenie sieciowe i spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>Niebezpieczny adres aktualizacji</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>Adres aktualizacji nie jest bezpiecznym adresem (https), więc %1 nie połączył się z nim. Najnowszą wersję możesz pobrać ze strony pobierania.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>Wersja %1 jest dostępna, ale serwer aktualizacji nie podaje sumy kontrolnej do weryfikacji instalatora, więc nie zostanie on tutaj pobrany. Pobierz go ze strony pobierania.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>Nie udało się pobrać wersji %1. Sprawdź połączenie sieciowe i spróbuj ponownie albo pobierz ją ze strony pobierania.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>Pobrany plik jest uszkodzony</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>Pobrany instalator wersji %1 nie przeszedł kontroli integralności i został usunięty. Spróbuj ponownie albo pobierz go ze strony pobierania.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>%1 zostanie zamknięty po zamknięciu tego komunikatu.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>Kadrowanie:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozycja:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>Rozmiar GIF:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Przytnij wideo</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Konwertuj do GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Konwertuj do GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Konwersja nie powiodła się. Skontaktuj się z nami e-mailem</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Dodaj pliki</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Zmień folder</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Konwertuj wszystko</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Wideo do GIF</translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>audio_trimmer_page</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Poprawiony</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Tryb poprawy</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Zoptymalizowany pod piosenki i utwory instrumentalne.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Zoptymalizowany pod mowę i nagrania głosowe.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Poprawa dźwięku</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatyczna głośność</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Zastosuj do całej listy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>audio_export_all_setting</source>
        <translation>audio_export_all_setting</translation>
    </message>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>Ustawienia poprawy dźwięku</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Tryb poprawy</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Zoptymalizowany pod piosenki i utwory instrumentalne.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Zoptymalizowany pod mowę i nagrania głosowe.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Poprawa dźwięku</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Automatyczna głośność</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Kanały dźwięku:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Zastosuj do całej listy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>Przytnij audio</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Zakres przycięcia</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Ustaw bieżący czas</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Narastanie</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Zanikanie</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Odwróć dźwięk</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
</TS>
