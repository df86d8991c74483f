<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>압축 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>목록 전체에 적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>방금 지정한 설정이 목록의 모든 파일에 적용됩니다.</translation>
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
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>압축하지 못했습니다. 문의하기 &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>압축하지 못했습니다. 이메일로 문의해 주세요</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>모두 압축</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>압축 중</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>변환하지 못했습니다. 이메일로 문의해 주세요</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>고속 변환</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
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
        <translation>열기</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환하지 못했습니다. 문의하기 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>향상 설정</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>향상</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>변환하지 못했습니다. 이메일로 문의해 주세요</translation>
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
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>모두 내보내기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오 또는 동영상이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>파일에서 오디오나 비디오를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>파일에 비디오가 없습니다.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>파일에 재생 시간이 없습니다.</translation>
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
        <translation>삭제</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>병합기</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>모두 병합</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>병합을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>병합하지 못했습니다. 이메일로 문의해 주세요 </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>병합</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>자르는 중</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>업데이트: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>업데이트 확인 &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>파일을 불러오는 중...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>추가 중인 파일:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>파일을 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>파일이 손상되었거나 지원되지 않는 형식입니다. 다른 파일을 추가해 주세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>지원되지 않는 형식이거나 잘못된 파일입니다.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>지원되지 않는 형식입니다.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>잘못된 파일입니다.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ 폴더 추가</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>%1의 파일 수를 세는 중</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>파일을 읽는 데 너무 오래 걸렸습니다</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>파일 추가</translation>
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
        <translation>여기로 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>변환기에 추가</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>압축기에 추가</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>자르기에 추가</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>병합기에 추가</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 오디오 음량을 분석하여 볼륨을 자동으로 조절합니다.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 이 설정은 목록의 모든 파일에 적용됩니다.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>이 파일의 잡음을 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>이 파일의 볼륨을 조절하지 못했습니다.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>이 파일을 재생할 준비를 하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> 오디오 음량을 분석하여 볼륨을 자동으로 조절합니다.</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>모노</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>스테레오</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> 이 설정은 목록의 모든 파일에 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>이 파일을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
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
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>폴더를 열 프로그램을 찾을 수 없어 폴더를 열지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>파일을 열 프로그램을 찾을 수 없어 파일을 열지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>이메일 프로그램을 찾을 수 없습니다. %1(으)로 연락해 주세요.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>웹 브라우저를 찾을 수 없어 웹 페이지를 열지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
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
        <translation>MP4/MP3 다운로드</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>1단계: 오디오 또는 동영상의 링크를 복사합니다.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2단계: &lt;span style=&quot; font-weight:bold;&quot;&gt;+ 링크 붙여넣기 &lt;/span&gt;를 클릭하여 웹사이트에서 다운로드합니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>클릭하여 확인 &gt;</translation>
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
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>다른 목록에 추가</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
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
        <translation>재생</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>일치하는 항목을 찾을 수 없습니다: &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>일치하는 항목을 찾을 수 없습니다: &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>파일이 삭제되었습니다!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>다운로드한 파일도 삭제</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ 링크 붙여넣기</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>원클릭 다운로드</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>작업이 다운로드 대기열에 추가되었습니다.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;신고&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>음악 변환 중</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>동영상 병합 중</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>저장 중 ...</translation>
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
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>모든 작업 지우기</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>음악 변환 중 ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>동영상 병합 중 ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>저장 중 ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>결과에 소리가 없습니다. 파일이 너무 짧을 수 있습니다.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>결과가 파일보다 짧습니다(%2초 중 %1초).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>%1(으)로 저장했지만 완료 목록에 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>출력 폴더에 저장할 수 없습니다. 결과는 %1(으)로 보관됩니다.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>출력 폴더에 저장할 수 없습니다. 결과는 %1에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>출력 폴더에 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>공간이 부족합니다 &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>%1에 남은 공간이 없습니다.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>소리가 없습니다 &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>결과에 소리가 없습니다. 파일이 너무 짧을 수 있습니다.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>파일을 찾을 수 없습니다 &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>파일이 더 이상 없습니다: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>파일을 읽을 수 없습니다 &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>오디오 트랙이 없습니다 &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>파일에 오디오 트랙이 없습니다.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>도구를 시작할 수 없습니다 &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>인핸서에 필요한 ffmpeg를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>외부에서 중지됨 &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>다른 프로그램이 작업을 중지했습니다.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>파일이 변경됨 &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>파일을 읽는 동안 파일이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>결과가 너무 짧습니다 &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>결과가 파일보다 짧습니다(%2초 중 %1초).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>다른 목록에 추가</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>일치하는 항목을 찾을 수 없습니다: &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>항목:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>일치하는 항목을 찾을 수 없습니다: &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>하드웨어 가속 사용</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>초고속 변환 사용</translation>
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
        <translation>더 많은 도구</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>300개 이상의 형식으로 동영상/오디오를 쉽고 빠르게 변환합니다.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>원래 품질을 유지하면서 동영상/오디오 파일 크기를 줄입니다.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>YouTube 등 1000개 이상의 사이트에서 고품질 동영상/오디오를 빠르게 다운로드합니다.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>동영상 도구</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>이미지 도구</translation>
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
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환하지 못했습니다. 문의하기 &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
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
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>이 폴더에는 지원되는 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>파일에서 이미지를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 사용자 지정 설정 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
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
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환하지 못했습니다. 문의하기 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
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
        <translation>불러오는 중</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>변환기</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>압축기</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>병합기</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>동영상 GIF 변환</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객 센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>종료하면 변환 작업이 취소됩니다. 종료하시겠습니까?</translation>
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
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>웹 동영상</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ 사용자 지정 설정 추가</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>고품질</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>중간 품질</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>저품질</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>무손실 품질</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>일괄 다운로드</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>동영상 URL을 여기에 붙여넣으세요(한 줄에 하나씩).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>잘못된 URL입니다. 다음과 같은 URL을 복사하세요:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>가능한 경우 자막 다운로드</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>유효한 URL이 없습니다. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>음악 또는 동영상 링크를 복사한 후 &quot;링크 붙여넣기&quot;를 클릭하여 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>플레이어를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>이 파일은 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>원본과 동일</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>%1 파일을 쓸 수 없습니다
권한이 없을 수 있습니다.
다른 폴더로 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>붙여 넣은 링크는 다운로드하려면 로그인이 필요합니다. (이 앱에서는 다운로드할 수 없습니다. 이 동영상이 필요하면 다른 앱을 이용해 주세요)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>이 동영상은 재생목록의 일부입니다. 재생목록 전체를 다운로드할까요, 아니면 이 동영상만 다운로드할까요?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>이 동영상만</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>다운로드에 실패하면 문제를 알려 주세요. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>신고 내용은 지원팀에 전송됩니다</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>문제를 자세히 설명해 주세요(최대 1,000자)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>질문을 입력하세요(선택 사항)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>연락받을 이메일 주소를 남겨 주세요</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>이메일 입력(필수)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>이메일을 입력해야 합니다.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>의견을 보내 주셔서 감사합니다.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>오디오 없음</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>오디오 설정</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>원클릭 다운로드 사용</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>원하는 품질이 없으면 가장 가까운 품질로 동영상을 다운로드합니다</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>가능한 경우 자막 다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>설정과 완료된 파일 목록을 저장하는 파일이 손상되어 읽을 수 없습니다. 새 파일을 만들었으므로 설정이 기본값으로 돌아갔습니다.

손상된 파일은 %1(으)로 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>변환된 파일도 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>최신 버전의 %1(%2)을(를) 사용 중입니다.</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>버전 %1을(를) 다운로드하고 확인했습니다. 이제 %2이(가) 종료되고 설치 프로그램이 있는 폴더가 표시되니 설치해 주세요.</translation>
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
        <translation>로그인</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용자 정보&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;도움말 및 지원&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;메뉴&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;최소화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;최대화&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;닫기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로 복원</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>출력 형식:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>모두 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>변환을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>이 폴더에는 지원되는 오디오 또는 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>버전 %1, %2 출시</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>업데이트가 필요합니다</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>이 버전의 %1은(는) 더 이상 사용할 수 없습니다. 지금 %1을(를) 업데이트하시겠습니까, 아니면 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>새 버전을 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>지금 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>다운로드 확인 중…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>업데이트를 확인하지 못했습니다</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>업데이트 서버에 연결할 수 없거나 올바른 응답을 받지 못했습니다. 네트워크 연결을 확인한 후 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>안전하지 않은 업데이트 주소</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>업데이트 주소가 안전한(https) 주소가 아니어서 %1이(가) 연결하지 않았습니다. 최신 버전은 다운로드 페이지에서 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>새 버전을 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>버전 %1을(를) 사용할 수 있지만 업데이트 서버가 설치 프로그램을 검증할 체크섬을 제공하지 않아 여기서 다운로드하지 않습니다. 다운로드 페이지에서 받아 주세요.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>버전 %1을(를) 다운로드하지 못했습니다. 네트워크 연결을 확인하고 다시 시도하거나 다운로드 페이지에서 받아 주세요.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>다운로드 파일 손상</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>다운로드한 버전 %1 설치 프로그램이 무결성 검사를 통과하지 못해 삭제되었습니다. 다시 시도하거나 다운로드 페이지에서 받아 주세요.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>이 메시지를 닫으면 %1이(가) 종료됩니다.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>크롭 크기:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>GIF 크기:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>변환하지 못했습니다. 문의하기 &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>GIF로 변환</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>GIF로 변환</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>변환하지 못했습니다. 이메일로 문의해 주세요</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ 파일 추가</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>동영상 GIF 변환</translation>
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
        <translation>원본</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>향상됨</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>향상 모드</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 노래와 연주곡에 최적화</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 말소리와 음성 녹음에 최적화</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>자동 볼륨</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>목록 전체에 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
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
        <translation>오디오 향상 설정</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>향상 모드</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – 노래와 연주곡에 최적화</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – 말소리와 음성 녹음에 최적화</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>오디오 향상</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>자동 볼륨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>코덱:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>샘플 레이트:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>오디오 채널:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>목록 전체에 적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>오디오 자르기</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>자르기 구간</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>현재 시간으로 설정</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>오디오 반전</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>볼륨:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
</TS>
