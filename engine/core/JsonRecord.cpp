#include "engine/core/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/JsonText.h"
#include "engine/base/Utf8.h"

namespace engine::JsonRecord {
namespace {

// A float is held as the double closest to its shortest decimal form, so the shortest double
// printer (see Dump) writes the float's short digits: 0.1f is written 0.1, not 0.100000001490116.
// Reading goes text -> double -> float; for the rare float where that double lands on the other
// side of a rounding boundary (7.038531e-26), the float's exact value is kept instead, which
// costs a few digits but always reads back bit for bit.
Json FloatValue(float f) {
    if (!std::isfinite(f)) return nullptr;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    if (static_cast<float>(d) != f) d = static_cast<double>(f);
    return d;
}

// Shortest round-trip form of a double ("0.1", "1e-05", "3.4028235e+38"); integral values keep
// a ".0" so they still read as floating point. Non-finite numbers have no JSON form: null.
void AppendFloat(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), d);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Full JSON escaping by the library; non-ASCII stays raw UTF-8, ill-formed bytes become U+FFFD.
void AppendString(std::string& out, const std::string& s) {
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Writes fields into an object (by name) or elements into an array (in order).
class Writer final : public FieldVisitor {
public:
    Writer(Json& target, bool array) : _target(target), _array(array) {}
    int skipped = 0;  // fields that are not data (references, event lists)

    void Bool(const char* name, bool& v) override { Put(name, v); }
    void Int(const char* name, int& v) override { Put(name, v); }
    void Float(const char* name, float& v) override { Put(name, FloatValue(v)); }
    void String(const char* name, std::string& v, AssetKind) override { Put(name, v); }
    void Vec2(const char* name, Vector2& v) override {
        Json o = Json::object();
        o["x"] = FloatValue(v.x);
        o["y"] = FloatValue(v.y);
        Put(name, std::move(o));
    }
    void Vec3(const char* name, Vector3& v) override {
        Json o = Json::object();
        o["x"] = FloatValue(v.x);
        o["y"] = FloatValue(v.y);
        o["z"] = FloatValue(v.z);
        Put(name, std::move(o));
    }
    void ColorValue(const char* name, Color& v) override {
        Json o = Json::object();
        o["r"] = FloatValue(v.r);
        o["g"] = FloatValue(v.g);
        o["b"] = FloatValue(v.b);
        o["a"] = FloatValue(v.a);
        Put(name, std::move(o));
    }
    void Enum(const char* name, int& v, const EnumDesc&) override { Put(name, v); }
    void Reference(const char*, RefSlot&) override { ++skipped; }
    void Events(const char*, EventListBase&) override { ++skipped; }
    void List(const char* name, ListAccess& list) override {
        Json arr = Json::array();
        Writer w(arr, true);
        for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, w);
        // A list of references or event lists is not data: leave the member out entirely, so a
        // read never resizes it either.
        if (w.skipped) {
            ++skipped;
            return;
        }
        Put(name, std::move(arr));
    }
    void Record(const char* name, RecordAccess& rec) override {
        Json obj = Json::object();
        Writer w(obj, false);
        rec.VisitFields(w);
        Put(name, std::move(obj));
    }

private:
    void Put(const char* name, Json v) {
        if (_array)
            _target.push_back(std::move(v));
        else
            _target[name] = std::move(v);
    }
    Json& _target;
    bool _array;
};

// Reads fields from an object (by name) or one list element (the value itself). Keeps the first
// error and ignores everything after it.
class Reader final : public FieldVisitor {
public:
    Reader(const Json& source, bool element, std::string path, std::string& error)
        : _source(source), _element(element), _path(std::move(path)), _error(error) {}

    void Bool(const char* name, bool& v) override {
        if (const Json* j = Find(name)) {
            if (j->is_boolean())
                v = j->get<bool>();
            else
                Mismatch(name, "boolean", *j);
        }
    }
    void Int(const char* name, int& v) override {
        if (const Json* j = Find(name)) ReadInt(name, *j, v);
    }
    void Float(const char* name, float& v) override {
        if (const Json* j = Find(name)) ReadFloat(name, *j, v);
    }
    void String(const char* name, std::string& v, AssetKind) override {
        if (const Json* j = Find(name)) {
            if (j->is_string())
                v = j->get<std::string>();
            else
                Mismatch(name, "string", *j);
        }
    }
    void Vec2(const char* name, Vector2& v) override {
        if (const Json* j = Object(name)) {
            Member(name, *j, "x", v.x);
            Member(name, *j, "y", v.y);
        }
    }
    void Vec3(const char* name, Vector3& v) override {
        if (const Json* j = Object(name)) {
            Member(name, *j, "x", v.x);
            Member(name, *j, "y", v.y);
            Member(name, *j, "z", v.z);
        }
    }
    void ColorValue(const char* name, Color& v) override {
        if (const Json* j = Object(name)) {
            Member(name, *j, "r", v.r);
            Member(name, *j, "g", v.g);
            Member(name, *j, "b", v.b);
            Member(name, *j, "a", v.a);
        }
    }
    void Enum(const char* name, int& v, const EnumDesc& desc) override {
        const Json* j = Find(name);
        if (!j) return;
        if (j->is_string()) {
            int x = 0;
            if (desc.Find(j->get<std::string>(), x))
                v = x;
            else
                Fail(name,
                     "unknown " + std::string(desc.typeName) + " value \"" + j->get<std::string>() + "\"");
            return;
        }
        ReadInt(name, *j, v);
    }
    void Reference(const char*, RefSlot&) override {}
    void Events(const char*, EventListBase&) override {}
    void List(const char* name, ListAccess& list) override {
        const Json* j = Find(name);
        if (!j) return;
        if (!j->is_array()) {
            Mismatch(name, "array", *j);
            return;
        }
        std::string at = PathOf(name);
        list.Resize(j->size());
        for (std::size_t i = 0; i < j->size() && _error.empty(); ++i) {
            Reader r((*j)[i], true, at + "[" + std::to_string(i) + "]", _error);
            list.VisitElement(i, r);
        }
    }
    void Record(const char* name, RecordAccess& rec) override {
        if (const Json* j = Object(name)) {
            Reader r(*j, false, PathOf(name), _error);
            rec.VisitFields(r);
        }
    }

private:
    const Json* Find(const char* name) const {
        if (!_error.empty()) return nullptr;
        if (_element) return &_source;
        auto it = _source.find(name);
        return it == _source.end() ? nullptr : &*it;
    }
    const Json* Object(const char* name) {
        const Json* j = Find(name);
        if (j && !j->is_object()) {
            Mismatch(name, "object", *j);
            return nullptr;
        }
        return j;
    }
    std::string PathOf(const char* name) const {
        if (_element) return _path;
        return _path.empty() ? std::string(name) : _path + "." + name;
    }
    void Fail(const char* name, const std::string& what) {
        if (_error.empty()) _error = PathOf(name) + ": " + what;
    }
    void Mismatch(const char* name, const char* expected, const Json& got) {
        Fail(name, std::string("expected ") + expected + ", got " + TypeOf(got));
    }
    static std::string TypeOf(const Json& j) {
        if (j.is_number_float()) return "float";
        if (j.is_number_integer()) return "integer";
        return j.type_name();
    }
    void ReadInt(const char* name, const Json& j, int& v) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                Fail(name, "integer " + std::to_string(u) + " out of range");
            else
                v = static_cast<int>(u);
        } else if (j.is_number_integer()) {
            auto s = j.get<std::int64_t>();
            if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max())
                Fail(name, "integer " + std::to_string(s) + " out of range");
            else
                v = static_cast<int>(s);
        } else {
            Mismatch(name, "integer", j);
        }
    }
    void ReadFloat(const char* name, const Json& j, float& v) {
        if (j.is_null()) {
            v = std::numeric_limits<float>::quiet_NaN();  // how a non-finite float is written
        } else if (j.is_number()) {
            double d = j.get<double>();
            // Anything from halfway between FLT_MAX and 2^128 upwards would round to infinity.
            if (std::fabs(d) >= 0x1.ffffffp127)
                Fail(name, "number out of float range");
            else
                v = static_cast<float>(d);
        } else {
            Mismatch(name, "number", j);
        }
    }
    // A float member of a vector or colour object.
    void Member(const char* name, const Json& obj, const char* member, float& v) {
        if (!_error.empty()) return;
        auto it = obj.find(member);
        if (it == obj.end()) return;
        std::string full = std::string(name) + "." + member;
        ReadFloat(full.c_str(), *it, v);
    }

    const Json& _source;
    bool _element;
    std::string _path;
    std::string& _error;
};

}  // namespace

Result Parse(std::string_view text, Json& out) {
    std::string error;
    bool ok = Utf8::IsValid(text) ? ParseJson(text, out, error) : ParseJson(Utf8::Sanitize(text), out, error);
    return ok ? Result::Ok() : Result::Fail(std::move(error));
}

// The library's printer, except for floating-point numbers: its Grisu2 output is round-trip but
// not always the shortest (1.1872045e+20 comes out as 1.1872044999999999e+20), so numbers go
// through std::to_chars, which is. Iterative, so no input depth can exhaust the stack.
std::string Dump(const Json& value) {
    try {
        std::string out;
        struct Frame {
            const Json* container;
            Json::const_iterator it;
        };
        std::vector<Frame> stack;
        auto emit = [&](const Json& v) {
            switch (v.type()) {
                case Json::value_t::object:
                    out += '{';
                    stack.push_back({&v, v.cbegin()});
                    break;
                case Json::value_t::array:
                    out += '[';
                    stack.push_back({&v, v.cbegin()});
                    break;
                case Json::value_t::number_float:
                    AppendFloat(out, v.get<double>());
                    break;
                case Json::value_t::string:
                    AppendString(out, v.get_ref<const std::string&>());
                    break;
                default:  // null, booleans, integers
                    out += v.dump();
                    break;
            }
        };
        emit(value);
        while (!stack.empty()) {
            Frame& f = stack.back();
            const bool object = f.container->is_object();
            if (f.it == f.container->cend()) {
                out += object ? '}' : ']';
                stack.pop_back();
                continue;
            }
            if (f.it != f.container->cbegin()) out += ',';
            auto it = f.it++;  // advance first: emit may grow the stack
            if (object) {
                AppendString(out, it.key());
                out += ':';
            }
            emit(*it);
        }
        return out;
    } catch (const std::exception&) {
        return "null";  // only on allocation failure
    }
}

namespace detail {

void WriteFields(RecordAccess& record, Json& out) {
    if (!out.is_object()) out = Json::object();
    Writer w(out, false);
    record.VisitFields(w);
}

Result ReadFields(const Json& in, RecordAccess& record, const std::string& path) {
    if (!in.is_object())
        return Result::Fail((path.empty() ? std::string() : path + ": ") + "expected object, got " +
                            in.type_name());
    std::string error;
    Reader r(in, false, path, error);
    record.VisitFields(r);
    return error.empty() ? Result::Ok() : Result::Fail(error);
}

void WriteList(ListAccess& list, Json& out) {
    out = Json::array();
    Writer w(out, true);
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, w);
}

Result ReadList(const Json& in, ListAccess& list, const std::string& path) {
    if (!in.is_array()) return Result::Fail(path + ": expected array, got " + in.type_name());
    std::string error;
    list.Resize(in.size());
    for (std::size_t i = 0; i < in.size() && error.empty(); ++i) {
        Reader r(in[i], true, path + "[" + std::to_string(i) + "]", error);
        list.VisitElement(i, r);
    }
    return error.empty() ? Result::Ok() : Result::Fail(error);
}

}  // namespace detail
}  // namespace engine::JsonRecord
