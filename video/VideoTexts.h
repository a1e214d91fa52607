#pragma once
// Fixed texts of the video code: the folder of the external programs, the project-file groups, the
// value of a missing probe key and the name patterns of every file a job creates ("%1" is the
// program identifier, "%2" a stream index).

namespace VideoText {

inline constexpr char kFFmpegFolder[] = "FFmpeg";
inline constexpr char kSrcDescGroup[] = "SrcDesc";
inline constexpr char kDstDescGroup[] = "DstDesc";
inline constexpr char kTimelineGroup[] = "Timeline";
inline constexpr char kNotAvailable[] = "N/A";

inline constexpr char kSrcFormat[] = "%1_SrcFormat";
inline constexpr char kSrcVideo[] = "%1_SrcVideo%2";
inline constexpr char kSrcVideoExt[] = "%1_SrcVideoExt%2";
inline constexpr char kSrcAudio[] = "%1_SrcAudio%2";
inline constexpr char kTmpMovieImage[] = "%1_Tmp_MovieImage";
inline constexpr char kTmpConvertedMovie[] = "%1_Tmp_ConvertedMovie";
inline constexpr char kTmpVideoStream[] = "%1_Tmp_VideoStream";
inline constexpr char kTmpAudioStream[] = "%1_Tmp_AudioStream%2";
inline constexpr char kTmpRawMovie[] = "%1_Tmp_RawMovie";

} // namespace VideoText
