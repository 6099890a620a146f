vomex_bench(bench_dates SOURCES bench_dates.cpp LIBS oleaut32)
