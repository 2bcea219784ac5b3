/*
 * Turns a parsed description into painted canvases. Jobs lists the pictures to make, Paint starts
 * one of them, and Run feeds its lines to Statement, which puts in the parameters, handles
 * settings itself and hands drawing to DrawShape, Text or Use. Use calls Run again on another
 * block with a changed copy of the Context, so nesting is plain recursion onto one shared canvas.
 * The canvas statement has to come before anything that draws. Errors end the work through
 * IconError with the file and line.
 */
#include "tools/iconpaint/IconPainter.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "tools/iconpaint/IconValues.h"

#include "platform/text/FixedCellFontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"
#include "platform/text/TextConvert.h"
#include "platform/text/TextRun.h"

namespace iconpaint {

namespace {

// Use refuses depth + 1 >= 16. The picture's own body runs at depth 0, so uses can nest 15 deep
// below it.
constexpr int kMaxUseDepth = 16;
// Bounds on what one description may ask for, so a slip cannot make the build run away.
constexpr size_t kMaxPictures = 4096;
// Counted over a whole picture, the statements of used blocks included, and set back to 0 by
// Paint.
constexpr size_t kMaxStatementsPerPicture = 50000;
constexpr double kFlatness = 1.0 / 16;  // pixels an arc's chords may stray from it

// The words that end a shape's list of numbers. An option left out here would be read by
// Args::Numbers as one more coordinate and passed to Evaluate.
bool IsOptionWord(const std::string& word) {
    return word == "fill" || word == "stroke" || word == "cap" || word == "join" || word == "face" || word == "size" ||
           word == "weight" || word == "colour" || word == "align" || word == "valign" || word == "at" ||
           word == "scale" || word == "rotate";
}

// The statement's tokens with the parameters put in, read left to right.
class Args {
public:
    // Keeps references to the file name and the source line, so an Args must not outlive them; the
    // tokens are its own. Reading starts at token 1, since token 0 is the statement word.
    Args(const std::string& file, const SourceLine& line, std::vector<std::string> tokens)
        : file_(file), line_(line), tokens_(std::move(tokens)) {}
    const std::string& File() const { return file_; }
    size_t Line() const { return line_.number; }
    bool Done() const { return pos_ >= tokens_.size(); }
    // A quoted token is never an option word. Indexing the source line's quoted flags with pos_
    // works because substitution turns each source token into exactly one token.
    bool AtOption() const { return !Done() && !line_.quoted[pos_] && IsOptionWord(tokens_[pos_]); }
    const std::string& Peek() const { return tokens_[pos_]; }
    [[noreturn]] void Fail(const std::string& message) const { throw IconError(file_, line_.number, message); }
    // The argument is named for the error text: a canvas with one number fails with "canvas:
    // height missing".
    std::string Word(const char* what) {
        if (Done()) Fail(tokens_[0] + ": " + what + " missing");
        return tokens_[pos_++];
    }
    double Number(const char* what) { return Evaluate(file_, line_.number, Word(what)); }
    gfx::Rgba Colour(const char* what) { return ParseColour(file_, line_.number, Word(what)); }
    // Numbers up to the first option word.
    std::vector<double> Numbers() {
        // For "rect 0 0 16 8 fill #ff0000" this returns 0, 0, 16, 8 and leaves "fill" as the next
        // word to read.
        std::vector<double> out;
        while (!Done() && !AtOption()) out.push_back(Number("number"));
        return out;
    }
    void Expect(size_t count, const std::vector<double>& got, const char* form) const {
        // The count must match exactly, which is what lets DrawShape index the numbers afterwards
        // without further checks.
        if (got.size() != count) Fail(std::string("expected \"") + form + "\"");
    }

private:
    const std::string& file_;
    const SourceLine& line_;
    std::vector<std::string> tokens_;
    size_t pos_ = 1;
};

// Number of chords for an arc. A chord over the angle step strays radius * (1 - cos(step / 2))
// from the arc; setting that to kFlatness gives the step. Radius 8 with a full turn: step is about
// 0.25, 6.283 / 0.25016 is about 25.1, so 26 chords.
int Segments(double radius, double sweepDegrees) {
    // For a tiny, zero or negative radius the formula below would divide by zero or take acos of a
    // value under -1.
    if (radius <= kFlatness) return 4;
    const double step = 2 * std::acos(1 - kFlatness / radius);
    const double n = std::ceil(std::fabs(sweepDegrees) * std::numbers::pi / 180 / step);
    return static_cast<int>(std::clamp(n, 4.0, 4096.0));
}

// Degrees clockwise from north (up), on an ellipse.
void AddArc(Polygon& out, Point c, double rx, double ry, double start, double sweep, double scale, bool withStart) {
    // The points are made in the shape's own units and transformed later, so the radius is scaled
    // here to measure the flatness in canvas pixels. The longer axis decides for both.
    const int n = Segments(std::max(rx, ry) * scale, sweep);
    // A full turn ends where it starts. Without withStart the first point is left out, so a closed
    // circle does not hold the same point twice.
    for (int i = withStart ? 0 : 1; i <= n; ++i) {
        const double a = (start + sweep * i / n) * std::numbers::pi / 180;
        // With y growing downwards, 0 degrees gives (c.x, c.y - ry), the top, and 90 degrees gives
        // (c.x + rx, c.y), the right.
        out.push_back(Point{c.x + rx * std::sin(a), c.y - ry * std::cos(a)});
    }
}

Polygon RoundedRect(double x, double y, double w, double h, double r, double scale) {
    // Negative sizes extend to the left or upwards: x 10 with w -4 becomes x 6 with w 4.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    // Limited to half the shorter side, so that neighbouring corners cannot overlap: a 10 x 4
    // rectangle with radius 5 gets radius 2. A negative radius becomes 0.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    Polygon p;
    // Plain corners for radius 0; the arcs would put five equal points on each corner.
    if (r == 0) return Polygon{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // The corners run clockwise from the top right. The straight sides need no points of their
    // own, as they join the end of one arc to the start of the next.
    AddArc(p, {x + w - r, y + r}, r, r, 0, 90, scale, true);
    AddArc(p, {x + w - r, y + h - r}, r, r, 90, 90, scale, true);
    AddArc(p, {x + r, y + h - r}, r, r, 180, 90, scale, true);
    AddArc(p, {x + r, y + r}, r, r, 270, 90, scale, true);
    return p;
}

Polygon Transformed(const Polygon& p, const Affine& m) {
    Polygon out;
    out.reserve(p.size());
    for (const Point& q : p) out.push_back(m.Apply(q));
    return out;
}

// Slashes are allowed, so a name may include folders, as in "toolbar/open_16". A leading slash is
// refused, and so is ".." anywhere, even inside "a..b".
bool IsPictureName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    return true;
}

// A shape statement: geometry, then fill and stroke, placed by the transform.
void DrawShape(Args& args, const std::string& word, const Affine& transform, Picture& picture) {
    // Takes the numbers up to the first option, so the count checks below catch one too many as
    // well as one too few.
    const std::vector<double> n = args.Numbers();
    const double scale = transform.Scale();
    Polygon outline;
    bool closed = true;
    if (word == "rect") {
        args.Expect(4, n, "rect X Y W H");
        outline = RoundedRect(n[0], n[1], n[2], n[3], 0, scale);
    } else if (word == "rrect") {
        args.Expect(5, n, "rrect X Y W H RADIUS");
        outline = RoundedRect(n[0], n[1], n[2], n[3], n[4], scale);
    } else if (word == "circle") {
        args.Expect(3, n, "circle CX CY R");
        AddArc(outline, {n[0], n[1]}, n[2], n[2], 0, 360, scale, false);
    } else if (word == "ellipse") {
        args.Expect(4, n, "ellipse CX CY RX RY");
        AddArc(outline, {n[0], n[1]}, n[2], n[3], 0, 360, scale, false);
    } else if (word == "arc") {
        args.Expect(5, n, "arc CX CY R START SWEEP");
        // An arc stays open and needs its first point. A negative sweep runs anticlockwise;
        // Segments takes its absolute value.
        AddArc(outline, {n[0], n[1]}, n[2], n[2], n[3], n[4], scale, true);
        closed = false;
    } else if (word == "polygon" || word == "polyline") {
        closed = word == "polygon";
        if (n.size() % 2 != 0 || n.size() < (closed ? 6u : 4u)) {
            args.Fail(word + " needs pairs of coordinates, at least " + (closed ? "three" : "two"));
        }
        for (size_t i = 0; i < n.size(); i += 2) outline.push_back(Point{n[i], n[i + 1]});
    }
    struct Paint fill;
    StrokeDef stroke;
    bool stroked = false;
    // Options come in any order, and a repeated one overrides the earlier: "fill #ff0000 fill
    // #00ff00" paints green.
    while (!args.Done()) {
        const std::string option = args.Word("option");
        if (option == "fill") {
            const std::string kind = args.Word("paint");
            if (kind == "linear") {
                fill.kind = Paint::Kind::Linear;
                // The braces matter: a braced list is evaluated from left to right, so x is read
                // before y. Function arguments would have no such order.
                fill.p0 = Point{args.Number("x0"), args.Number("y0")};
                fill.p1 = Point{args.Number("x1"), args.Number("y1")};
            } else if (kind == "radial") {
                fill.kind = Paint::Kind::Radial;
                fill.p0 = Point{args.Number("cx"), args.Number("cy")};
                fill.radius = args.Number("radius");
            } else {
                fill.kind = Paint::Kind::Solid;
                // Any other word after "fill" is the colour itself. It has been read already, so
                // it is parsed here, and the continue skips the two gradient colours.
                fill.c0 = ParseColour(args.File(), args.Line(), kind);
                continue;
            }
            fill.c0 = args.Colour("first colour");
            fill.c1 = args.Colour("second colour");
            // The gradient's points stay in the shape's own units while the outline is filled in
            // canvas pixels. The inverse leads from a pixel back to those units, so the gradient
            // moves, scales and turns with the shape.
            fill.toLocal = transform.Inverse();
        } else if (option == "stroke") {
            stroked = true;
            stroke.colour = args.Colour("stroke colour");
            // The stroke follows the outline after it has been placed, so its width must be in
            // canvas pixels too: width 2 under scale 1.5 is 3.
            stroke.width = args.Number("stroke width") * scale;
        } else if (option == "cap" || option == "join") {
            const std::string v = args.Word("style");
            const bool round = v == "round";
            if (!round && v != (option == "cap" ? "butt" : "bevel")) {
                args.Fail(option == "cap" ? "expected \"cap butt|round\"" : "expected \"join bevel|round\"");
            }
            (option == "cap" ? stroke.roundCaps : stroke.roundJoins) = round;
        } else {
            args.Fail("unknown key \"" + option + "\" for " + word);
        }
    }
    // Among the open shapes an arc may be filled, as it is closed through its centre below.
    if (!closed && fill.kind != Paint::Kind::None && word != "arc") args.Fail("a polyline is not filled; use polygon");
    if (fill.kind == Paint::Kind::None && !stroked) args.Fail(word + " with neither fill nor stroke");
    const Polygon placed = Transformed(outline, transform);
    if (fill.kind != Paint::Kind::None) {
        // A copy, so that the centre added for a pie does not reach the stroke, which follows the
        // bare arc.
        Polygon area = placed;
        if (word == "arc") area.push_back(transform.Apply(Point{n[0], n[1]}));  // a filled arc is a pie
        picture.canvas->Fill({area}, fill);
    }
    // Drawn after the fill, so the inner half of the stroke covers the fill's edge.
    if (stroked) picture.canvas->Stroke(placed, closed, stroke);
}

}  // namespace

// What a block's statements work with. Use copies it, so a variable, transform or antialias
// setting changed in a used block ends with that block, while the picture pointer leads to the
// same canvas.
struct IconPainter::Context {
    std::map<std::string, std::string> vars;
    Affine transform;
    Picture* picture = nullptr;
    bool antiAlias = true;
};

// Text outside the marks is copied as it is. A binding hides a table of the same name. Inserted
// values are not scanned again, so a "${" inside a value stays as text. With size=16 and a table
// pad keyed by size holding 16=2, "s${size}p${pad}" becomes "s16p2".
std::string Substitute(const IconSource& source, size_t line, const std::string& token,
                       const std::map<std::string, std::string>& bindings) {
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t open = token.find("${", pos);
        if (open == std::string::npos) break;
        const size_t close = token.find('}', open);
        if (close == std::string::npos) throw IconError(source.file, line, "\"${\" without \"}\" in \"" + token + "\"");
        out += token.substr(pos, open - pos);
        const std::string name = token.substr(open + 2, close - open - 2);
        const auto bound = bindings.find(name);
        const auto table = source.tables.find(name);
        if (bound != bindings.end()) {
            out += bound->second;
        } else if (table != source.tables.end()) {
            const auto key = bindings.find(table->second.key);
            if (key == bindings.end()) {
                throw IconError(source.file, line, "table " + name + " needs parameter " + table->second.key + ", which has no value");
            }
            const auto value = table->second.values.find(key->second);
            if (value == table->second.values.end()) {
                throw IconError(source.file, line, "table " + name + " lists no value for " + table->second.key + "=" + key->second);
            }
            out += value->second;
        } else {
            throw IconError(source.file, line, "parameter " + name + " has no value");
        }
        pos = close + 1;
    }
    return out + token.substr(pos);
}

// The source is held by reference and must outlive the painter. The fixed-cell engine is made at
// once because every failed face lookup falls back on it; the FreeType engine waits for its first
// use.
IconPainter::IconPainter(const IconSource& source, PaintOptions options)
    : source_(source), options_(options), fixed_(std::make_unique<platform::text::FixedCellFontEngine>()) {}

// Defined here because the header only declares FontEngine, and unique_ptr needs the complete type
// to delete it.
IconPainter::~IconPainter() = default;

// Symbols make no picture of their own. The jobs point into the source's blocks, so they are valid
// only while those stay in place.
std::vector<PictureJob> IconPainter::Jobs() const {
    std::vector<PictureJob> jobs;
    for (const Block& block : source_.blocks) {
        if (block.kind == BlockKind::Symbol) continue;
        if (block.kind == BlockKind::Picture) {
            jobs.push_back(PictureJob{block.name, &block, {}});
            continue;
        }
        // The cross product of the lists, the first parameter varying slowest.
        size_t members = 1;
        // Checked after each factor, with the jobs so far counted in, so the product is stopped
        // early: lists of 20, 20 and 20 values fail at the third with 8000.
        for (const FamilyParam& p : block.params) {
            members *= p.values.size();
            if (jobs.size() + members > kMaxPictures) {
                throw IconError(source_.file, block.line, "more than " + std::to_string(kMaxPictures) + " pictures");
            }
        }
        std::vector<size_t> at(block.params.size(), 0);
        while (true) {
            PictureJob job{"", &block, {}};
            // Needs a value in each list and at least one parameter; the parser refuses families
            // without them.
            for (size_t i = 0; i < at.size(); ++i) job.bindings[block.params[i].name] = block.params[i].values[at[i]];
            job.name = Substitute(source_, block.line, block.name, job.bindings);
            jobs.push_back(std::move(job));
            // Counts like an odometer: the last index goes up, and one that reaches the end of its
            // list returns to 0 and carries to the left. Sizes 16, 32 with states on, off give
            // 16/on, 16/off, 32/on, 32/off. When the carry passes the first index, i is 0 and the
            // family is done.
            size_t i = at.size();
            while (i > 0 && ++at[i - 1] == block.params[i - 1].values.size()) at[--i] = 0;
            if (i == 0) break;
        }
    }
    // Names can be judged only once they are expanded. A family whose name leaves out a parameter
    // with several values gives the same name twice and fails here.
    std::set<std::string> names;
    for (const PictureJob& job : jobs) {
        if (!IsPictureName(job.name)) throw IconError(source_.file, job.block->line, "\"" + job.name + "\" is not a picture name");
        if (!names.insert(job.name).second) throw IconError(source_.file, job.block->line, "picture " + job.name + " made twice");
    }
    return jobs;
}

Picture IconPainter::Paint(const PictureJob& job) {
    Picture picture;
    picture.name = job.name;
    picture.format = job.block->format;
    Context context;
    context.vars = job.bindings;
    context.picture = &picture;
    // Starting with the block's own name makes a picture that uses itself a cycle. Assigning also
    // clears what an earlier picture left behind when it ended in an error.
    useStack_.assign(1, job.block->name);
    statements_ = 0;
    Run(*job.block, context, 0);
    if (!picture.canvas) throw IconError(source_.file, job.block->line, job.name + " has no canvas");
    return picture;
}

std::vector<Picture> IconPainter::PaintAll() {
    std::vector<Picture> pictures;
    // Jobs checks the names of the whole file before the first picture is painted.
    for (const PictureJob& job : Jobs()) pictures.push_back(Paint(job));
    return pictures;
}

void IconPainter::Run(const Block& block, Context& context, int depth) {
    for (const SourceLine& line : block.body) Statement(line, context, depth);
}

void IconPainter::Statement(const SourceLine& line, Context& context, int depth) {
    // Uses multiply: five levels that each use the next ten times come to 100000 statements, well
    // within the depth limit, so the total needs a bound of its own.
    if (++statements_ > kMaxStatementsPerPicture) {
        throw IconError(source_.file, line.number, "more than " + std::to_string(kMaxStatementsPerPicture) + " statements for one picture");
    }
    std::vector<std::string> tokens;
    for (const std::string& token : line.tokens) tokens.push_back(Substitute(source_, line.number, token, context.vars));
    // Args gets a copy of the tokens, not a move, because word and the canvas message below still
    // read them.
    Args args(source_.file, line, tokens);
    const std::string& word = tokens[0];
    Picture& picture = *context.picture;
    if (word == "canvas" || word == "format" || word == "key") {
        // Without this, using a picture that has its own canvas line would fail below as a second
        // canvas.
        if (depth > 0) return;  // a used picture's own settings do not apply
        if (word == "format") {
            picture.format = args.Word("format");
        } else if (word == "key") {
            picture.key = args.Colour("colour");
        } else {
            if (picture.canvas) args.Fail("second canvas");
            const double w = args.Number("width"), h = args.Number("height");
            gfx::Rgba background{0, 0, 0, 0};
            if (!args.Done()) {
                if (args.Word("background") != "background") args.Fail("expected \"canvas W H [background COLOUR]\"");
                background = args.Colour("background colour");
            }
            // Tested before the casts, which would silently cut 16.5 to 16. A NaN is refused too,
            // as it differs from its own floor.
            if (w < 1 || h < 1 || w > kMaxCanvasSide || h > kMaxCanvasSide || w != std::floor(w) || h != std::floor(h)) {
                args.Fail("canvas " + tokens[1] + " x " + tokens[2] + " is not a whole size from 1 x 1 to 1024 x 1024");
            }
            picture.canvas = IconCanvas::Create(static_cast<int32_t>(w), static_cast<int32_t>(h), background);
            if (!picture.canvas) args.Fail("no memory for the canvas");
        }
        if (!args.Done()) args.Fail("too many arguments");
        return;
    }
    if (word == "set") {
        const std::string name = args.Word("name");
        const std::string value = args.Word("value");
        if (!args.Done()) args.Fail("expected \"set NAME VALUE\"");
        // Seen by later statements of this block and by the blocks they use, but not by the block
        // that used this one. The value is fixed now; a later change of a parameter inside it has
        // no effect.
        context.vars[name] = value;
        return;
    }
    if (word == "antialias") {
        const std::string v = args.Word("on or off");
        if ((v != "on" && v != "off") || !args.Done()) args.Fail("expected \"antialias on|off\"");
        context.antiAlias = v == "on";
        return;
    }
    if (!picture.canvas) args.Fail(word + " before the canvas");
    // Set before each drawing statement because the canvas is shared: a used block may have
    // switched it, and the caller's own setting has to return afterwards.
    picture.canvas->SetAntiAlias(context.antiAlias);
    if (word == "use") return Use(line, context, depth);
    if (word == "text") return Text(line, context);

    // The parser lets through only known words, so a shape is what remains. A new body keyword
    // needs its branch above or in DrawShape.
    DrawShape(args, word, context.transform, picture);
}

// Face names are compared without regard to case, and "dejavu sans" as a prefix, so "DejaVu Sans
// Mono" goes to FreeType as well.
platform::text::FontEngine& IconPainter::EngineFor(const std::string& face, size_t line) {
    std::string lower;
    for (char c : face) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (options_.fixedFont || lower == "fixed") return *fixed_;
    if (lower.rfind("dejavu sans", 0) == 0) {
        if (!freeTypeTried_) {
            // Remembered even when Create gives nothing, so a failed start is not tried again for
            // each text.
            freeTypeTried_ = true;
            freeType_ = platform::text::FreeTypeFontEngine::Create();
        }
        if (freeType_) return *freeType_;
    }
    // One warning for a face over the painter's life, however many pictures ask for it.
    if (warned_.insert(lower).second && options_.warnings) {
        *options_.warnings << source_.file << ":" << line << ": warning: face \"" << face
                           << "\" not found; the fixed-cell font draws it\n";
    }
    return *fixed_;
}

void IconPainter::Text(const SourceLine& line, Context& context) {
    std::vector<std::string> tokens;
    for (const std::string& token : line.tokens) tokens.push_back(Substitute(source_, line.number, token, context.vars));
    Args args(source_.file, line, tokens);
    const double x = args.Number("x"), y = args.Number("y");
    const std::string text = args.Word("text");
    std::string face = "DejaVu Sans", align = "left", valign = "top";
    double size = 12;
    int weight = 400;
    gfx::Rgba colour{0, 0, 0, 255};
    while (!args.Done()) {
        const std::string option = args.Word("option");
        if (option == "face") {
            face = args.Word("face");
        } else if (option == "size") {
            size = args.Number("size") * context.transform.Scale();
        } else if (option == "weight") {
            weight = static_cast<int>(args.Number("weight"));
        } else if (option == "colour") {
            colour = args.Colour("colour");
        } else if (option == "align") {
            align = args.Word("alignment");
            if (align != "left" && align != "centre" && align != "right") args.Fail("expected \"align left|centre|right\"");
        } else if (option == "valign") {
            valign = args.Word("alignment");
            if (valign != "top" && valign != "middle" && valign != "baseline" && valign != "bottom") {
                args.Fail("expected \"valign top|middle|baseline|bottom\"");
            }
        } else {
            args.Fail("unknown key \"" + option + "\" for text");
        }
    }
    // Tested after the scaling, so a size that is fine by itself can still fail inside a scaled
    // use.
    if (size < 1 || size > kMaxCanvasSide) args.Fail("text size out of 1..1024");
    platform::text::FontRequest request;
    request.face = platform::WideToUtf16(platform::Utf8ToWide(face));
    request.height = -static_cast<int32_t>(std::lround(size));
    request.weight = weight;
    const auto font = EngineFor(face, line.number).Open(request);
    if (!font) args.Fail("face \"" + face + "\" cannot be opened");
    const std::u16string units = platform::WideToUtf16(platform::Utf8ToWide(text));
    const platform::text::TextRun run(*font, units.data(), units.size());
    const platform::text::RunMask mask = run.Rasterize(false, false);
    // The transform moves the anchor point alone; the mask is drawn upright, even inside a rotated
    // use.
    const Point at = context.transform.Apply(Point{x, y});
    double left = at.x, top = at.y;
    // The alignments say which point of the text lies on the anchor. A 30 x 12 mask at (50, 20)
    // with centre and middle starts at (35, 14).
    if (align == "centre") left -= mask.width / 2.0;
    if (align == "right") left -= mask.width;
    if (valign == "middle") top -= mask.height / 2.0;
    if (valign == "baseline") top -= font->Metrics().ascent;
    if (valign == "bottom") top -= mask.height;
    // Rounds to the nearest whole pixel, halves upwards, also left of or above the canvas: -2.7
    // becomes -3, where a bare cast would give -2.
    context.picture->canvas->Mask(static_cast<int32_t>(std::floor(left + 0.5)), static_cast<int32_t>(std::floor(top + 0.5)),
                                  mask.width, mask.height, mask.coverage, colour);
}

void IconPainter::Use(const SourceLine& line, Context& context, int depth) {
    std::vector<std::string> tokens;
    for (const std::string& token : line.tokens) tokens.push_back(Substitute(source_, line.number, token, context.vars));
    Args args(source_.file, line, tokens);
    const std::string name = args.Word("name");
    // Find returns pictures and symbols; a family cannot be used by name.
    const Block* block = source_.Find(name);
    if (!block) args.Fail("use of " + name + ", which is not defined");
    // Compares with the blocks still running, so using one symbol several times in a row is fine.
    for (const std::string& open : useStack_) {
        if (open == name) args.Fail("use of " + name + " makes a cycle");
    }
    if (depth + 1 >= kMaxUseDepth) args.Fail("uses nested too deep");
    double x = 0, y = 0, s = 1, degrees = 0;
    // Copied before the options are read, so NAME=VALUE gives the used block its own value and
    // leaves the caller's alone.
    Context inner = context;
    while (!args.Done()) {
        const std::string option = args.Word("option");
        if (option == "at") {
            x = args.Number("x");
            y = args.Number("y");
        } else if (option == "scale") {
            s = args.Number("scale");
            if (s <= 0) args.Fail("scale must be above 0");
        } else if (option == "rotate") {
            degrees = args.Number("angle");
        } else if (const size_t eq = option.find('='); eq != std::string::npos && eq > 0) {
            // Split at the first "=", so the value may contain more of them.
            inner.vars[option.substr(0, eq)] = option.substr(eq + 1);
        } else {
            args.Fail("unknown key \"" + option + "\" for use");
        }
    }
    // Degrees clockwise on the screen (y grows downwards).
    const double r = degrees * std::numbers::pi / 180;
    // With scale 2, rotate 90 and at 10 0, the point (1, 0) goes to (2, 0), then (0, 2), then (10,
    // 2). Another order would scale or turn the offset as well.
    const Affine local = Affine{s, 0, 0, s, 0, 0}.Then(Affine{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0})
                             .Then(Affine{1, 0, 0, 1, x, y});
    // Scale, then rotation about the used picture's origin, then the offset, inside the
    // caller's own placement.
    inner.transform = local.Then(context.transform);
    useStack_.push_back(name);
    Run(*block, inner, depth + 1);
    useStack_.pop_back();
}

}  // namespace iconpaint
