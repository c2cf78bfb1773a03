#!/usr/bin/env python3
"""Quick seasons over default leagues drawn with other dice, so that a figure of one draw's luck shows as such.

    leagues.py run BUILD OUT [--datagen PROGRAM] [--dice 2002 7 ...] [--seeds 1 2 3]
        draws each league into OUT/dice<N>/data (the build's data with the league's rosters swapped), plays
        `vn2002-bench season --seed S --years 1` on it for each seed, keeps OUT/dice<N>/season<S>.json, then shows OUT.
    leagues.py show OUT [OUT2 ...]
        one folder: the medians of each league, over all leagues, and in how many leagues each is off;
        several: the medians over all leagues and the leagues off, folder beside folder.

Leaders are off more than 10% from 2000's, per-club-game figures outside the bench's own tolerance (marked *).
"""
import argparse, concurrent.futures, glob, json, os, re, statistics, subprocess, sys, tempfile

DEFAULT_DICE = [2002, 7, 19, 101, 555, 1954, 31337, 65536]
DEFAULT_SEEDS = [1, 2, 3]
MOST_BENCHES_AT_ONCE = 3
LEADER_TOLERANCE = 0.10
LEAGUE_FOLDER = os.path.join('Stats', 'Rom')


def draw_league(build, datagen, dice, folder):
    """The build's data with only the league's roster sets drawn anew."""
    data = os.path.join(folder, 'data')
    os.makedirs(data, exist_ok=True)
    source = os.path.join(build, 'data')
    for entry in os.listdir(source):
        link = os.path.join(data, entry)
        if entry != 'Stats' and not os.path.lexists(link):
            os.symlink(os.path.abspath(os.path.join(source, entry)), link)
    subprocess.run([datagen, '--league-dice', str(dice), data, 'league'], check=True, stderr=subprocess.DEVNULL)
    return data


def play_season(build, data, seed, out):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, VN2002_DATA=os.path.abspath(data), VN2002_HOME=home)
        with open(out + '.part', 'w') as f:
            subprocess.run([os.path.join(build, 'bin', 'vn2002-bench'), 'season', '--seed', str(seed), '--years', '1'],
                           stdout=f, env=env, check=True)
    os.replace(out + '.part', out)


def run(args):
    datagen = args.datagen or os.path.join(args.build, 'bin', 'vn2002-datagen')
    jobs = []
    for dice in args.dice:
        folder = os.path.join(args.out, f'dice{dice}')
        data = draw_league(args.build, datagen, dice, folder)
        jobs += [(data, seed, os.path.join(folder, f'season{seed}.json')) for seed in args.seeds]
    with concurrent.futures.ThreadPoolExecutor(MOST_BENCHES_AT_ONCE) as pool:
        for done in [pool.submit(play_season, args.build, *job) for job in jobs]:
            done.result()
    show([args.out])


def load_league(folder):
    """Per seed: the majors' figures of its one year."""
    runs = []
    for path in sorted(glob.glob(os.path.join(folder, 'season*.json'))):
        with open(path) as f:
            runs.append(json.load(f)['years'][0]['majors'])
    return runs


def load(out):
    leagues = {}
    for folder in glob.glob(os.path.join(out, 'dice*')):
        if runs := load_league(folder):
            leagues[int(re.sub(r'\D', '', os.path.basename(folder)))] = runs
    return dict(sorted(leagues.items(), key=lambda item: (item[0] != 2002, item[0])))


def figures(majors):
    """Name -> (ours, 2000's, tolerance) for every leader's rank and per-club-game figure."""
    out = {}
    for league in ('al', 'nl'):
        for cat, entry in majors['leaders_against_2000'][league].items():
            if isinstance(entry, dict) and '2000' in entry:
                for rank, ours, real in zip(('1st', '5th', '10th'), entry['ours'], entry['2000']):
                    out[f'{league} {cat} {rank}'] = (ours, real, LEADER_TOLERANCE)
    for key, entry in majors['against_2000']['per_club_game'].items():
        if entry.get('ours') is not None and entry.get('2000'):
            out[key] = (entry['ours'], entry['2000'], entry.get('tolerance') or 0)
    return out


def medians(runs):
    """Name -> (median of ours, 2000's, tolerance) over the runs."""
    each = [figures(majors) for majors in runs]
    return {name: (statistics.median(f[name][0] for f in each if name in f), real, tolerance)
            for name, (_, real, tolerance) in each[0].items()}


def is_off(value, real, tolerance):
    return tolerance > 0 and abs(value / real - 1) > tolerance


def cell(value, real, tolerance):
    text = f'{value:.3f}' if abs(value) < 10 else f'{value:.1f}'
    return text + ('*' if is_off(value, real, tolerance) else ' ')


def spread(values, real):
    return (max(values) - min(values)) / real


def seed_spread(runs, name, real):
    """Of one league: how far apart its seasons lie, as a share of 2000's."""
    return spread([f[name][0] for f in map(figures, runs) if name in f], real)


def summary(leagues):
    """Name -> (2000's, median over all runs, leagues off, spread of the league medians and the median spread of one
    league's seasons, as shares of 2000's). A spread across leagues well above the seasons' is the draw's."""
    per_league = [medians(runs) for runs in leagues.values()]
    overall = medians([majors for runs in leagues.values() for majors in runs])
    out = {}
    for name, (value, real, tolerance) in overall.items():
        values = [m[name][0] for m in per_league if name in m]
        off = sum(is_off(v, real, tolerance) for v in values)
        seeds = statistics.median(seed_spread(runs, name, real) for runs in leagues.values())
        out[name] = (real, cell(value, real, tolerance), f'{off}/{len(values)}', spread(values, real), seeds)
    return out, per_league


def show(outs):
    loaded = [load(out) for out in outs]
    if len(outs) == 1:
        leagues = loaded[0]
        total, per_league = summary(leagues)
        print(f'{"":16} {"2000":>7} ' + ' '.join(f'{d:>8}' for d in leagues) + '      all   off  spread  seeds')
        for name, (real, overall, off, across, seeds) in total.items():
            cells = ' '.join(f'{cell(*m[name]):>8}' for m in per_league)
            print(f'{name:16} {real:7.3f} {cells} {overall:>8} {off:>5} {across:6.1%} {seeds:6.1%}')
        return
    totals = [summary(leagues)[0] for leagues in loaded]
    print(f'{"":16} {"2000":>7} ' + ' '.join(f'{os.path.basename(out.rstrip("/"))[:18]:>18}' for out in outs))
    for name, (real, *_) in totals[0].items():
        cells = ' '.join(f'{t[name][1]:>9} {t[name][2]:>5} {t[name][3]:4.0%}' if name in t else ' ' * 18 for t in totals)
        print(f'{name:16} {real:7.3f} {cells}')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest='command', required=True)
    play = commands.add_parser('run')
    play.add_argument('build')
    play.add_argument('out')
    play.add_argument('--datagen')
    play.add_argument('--dice', type=int, nargs='+', default=DEFAULT_DICE)
    play.add_argument('--seeds', type=int, nargs='+', default=DEFAULT_SEEDS)
    look = commands.add_parser('show')
    look.add_argument('outs', nargs='+')
    args = parser.parse_args()
    if args.command == 'run':
        run(args)
    else:
        show(args.outs)


if __name__ == '__main__':
    sys.exit(main())
