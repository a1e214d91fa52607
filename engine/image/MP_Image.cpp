// Engine image utilities: statistics, flips, resampling, samplers, blurs, pixel transfer, display conversion.
