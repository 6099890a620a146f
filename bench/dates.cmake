vomex_bench(bench_dates SOURCES bench_dates.cpp LIBS oleaut32)
vomex_bench(bench_gshed SOURCES bench_gshed.cpp)
