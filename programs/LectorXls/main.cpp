// Reads a legacy .xls workbook with the .xls library and writes what it holds on the standard
// output, in the records of LectorXlsSalida.h. LibroDeCalculo starts it, with limits on its
// time and memory, for every read of such a workbook: whatever the library does with a damaged
// file happens here, and the program that asked only sees a read that failed.

#include "LectorXlsSalida.h"

#include <freexl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

namespace S = LectorXlsSalida;

void byte(unsigned char b)
{
    std::fputc(b, stdout);
}

void entero(std::uint64_t valor, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        byte(static_cast<unsigned char>(valor >> (8 * i)));
}

void texto(std::string_view t)
{
    entero(t.size(), 4);
    std::fwrite(t.data(), 1, t.size(), stdout);
}

void celda(S::Registro registro, unsigned int fila, unsigned short columna)
{
    byte(registro);
    entero(fila, 4);
    entero(columna, 2);
}

// The library, closed whatever happens (it asks to be closed even when opening failed).
class Libro final
{
public:
    explicit Libro(const char *ruta) : m_resultado(freexl_open(ruta, &m_manija)) {}
    ~Libro()
    {
        if (m_manija != nullptr)
            freexl_close(m_manija);
    }
    Libro(const Libro &) = delete;
    Libro &operator=(const Libro &) = delete;

    bool abierto() const { return m_resultado == FREEXL_OK; }
    const void *manija() const { return m_manija; }

private:
    const void *m_manija = nullptr;
    int m_resultado;
};

int fin()
{
    byte(S::kFin);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int hojas(const Libro &libro)
{
    unsigned int dato = 0;
    if (freexl_get_info(libro.manija(), FREEXL_BIFF_PASSWORD, &dato) == FREEXL_OK &&
        dato == FREEXL_BIFF_OBFUSCATED) {
        byte(S::kClave);
        return fin();
    }
    if (freexl_get_info(libro.manija(), FREEXL_BIFF_SHEET_COUNT, &dato) != FREEXL_OK)
        dato = 0;
    for (unsigned int i = 0; i < dato; ++i) {
        const char *nombre = nullptr;
        if (freexl_get_worksheet_name(libro.manija(), static_cast<unsigned short>(i), &nombre) ==
                FREEXL_OK &&
            nombre != nullptr) {
            byte(S::kHoja);
            texto(nombre);
        }
    }
    return fin();
}

int celdas(const Libro &libro, unsigned long hoja)
{
    unsigned int filas = 0;
    unsigned short columnas = 0;
    if (hoja > 0xFFFF ||
        freexl_select_active_worksheet(libro.manija(), static_cast<unsigned short>(hoja)) !=
            FREEXL_OK ||
        freexl_worksheet_dimensions(libro.manija(), &filas, &columnas) != FREEXL_OK)
        return S::kHojaIlegible;
    // No legacy sheet holds more than 65,536 rows of 256 columns: a damaged file can make the
    // library answer billions of rows, each of which the loops below would visit.
    if (filas > 65536 || columnas > 256)
        return S::kHojaIlegible;
    // Measured first, so that the reader refuses a sheet too large before any cell comes.
    std::uint64_t lugares = 0;
    for (unsigned int f = 0; f < filas; ++f) {
        for (unsigned int c = columnas; c > 0; --c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(libro.manija(), f, static_cast<unsigned short>(c - 1), &v) ==
                    FREEXL_OK &&
                v.type != FREEXL_CELL_NULL) {
                lugares += c;
                break;
            }
        }
    }
    byte(S::kLugares);
    entero(lugares, 8);
    // The library hands the same text to every cell that shares it.
    std::unordered_map<const char *, std::uint32_t> tabla;
    for (unsigned int f = 0; f < filas; ++f) {
        for (unsigned short c = 0; c < columnas; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(libro.manija(), f, c, &v) != FREEXL_OK)
                continue;
            switch (v.type) {
            case FREEXL_CELL_INT:
                v.value.double_value = v.value.int_value;
                [[fallthrough]];
            case FREEXL_CELL_DOUBLE: {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &v.value.double_value, sizeof bits);
                celda(S::kNumero, f, c);
                entero(bits, 8);
                break;
            }
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT: {
                if (v.value.text_value == nullptr)
                    break;
                const auto [entrada, nueva] =
                    tabla.try_emplace(v.value.text_value, static_cast<std::uint32_t>(tabla.size()));
                if (nueva) {
                    byte(S::kTexto);
                    texto(v.value.text_value);
                }
                celda(S::kCompartido, f, c);
                entero(entrada->second, 4);
                break;
            }
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (v.value.text_value == nullptr)
                    break;
                celda(v.type == FREEXL_CELL_DATE       ? S::kFecha
                      : v.type == FREEXL_CELL_DATETIME ? S::kFechaHora
                                                       : S::kHora,
                      f, c);
                texto(v.value.text_value);
                break;
            default:
                break;
            }
        }
    }
    return fin();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3) {
        std::fputs("uso: LectorXls libro.xls [hoja]\n", stderr);
        return EXIT_FAILURE;
    }
    static char bufer[1 << 16];
    std::setvbuf(stdout, bufer, _IOFBF, sizeof bufer);
    const Libro libro(argv[1]);
    if (!libro.abierto())
        return S::kNoEsLibro;
    if (argc == 2)
        return hojas(libro);
    char *resto = nullptr;
    const unsigned long hoja = std::strtoul(argv[2], &resto, 10);
    if (resto == argv[2] || *resto != '\0')
        return EXIT_FAILURE;
    return celdas(libro, hoja);
}
