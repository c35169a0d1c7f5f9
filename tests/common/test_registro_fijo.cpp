// The one record writer of the files other programs read: every kind of field in every form,
// values that do not fit refused with their position, the table check over the declared tables,
// and fields read back as they were written.

#include "CodePage.h"
#include "RegistroAsiento.h"
#include "RegistroFijo.h"

#include <gtest/gtest.h>

namespace {

using namespace RegistroFijo;

struct CasoCampo
{
    const char *nombre;
    Campo campo;
    Valor valor;
    Forma forma;
    const char *esperado; // in Windows-1252 bytes
};

// A refused field becomes "<nada>" so that it cannot pass for an empty one, which some delimited
// cases expect.
std::string bytesDe(const std::optional<QString> &texto)
{
    return texto ? std::string(CodePage::aWindows1252(*texto).constData()) : "<nada>";
}

TEST(RegistroFijo, CadaClaseEnCadaForma)
{
    // The tab, the CR and the LF each become one blank. In 17 positions that makes 16 characters
    // and one of padding, hence the three blanks at the end of the expected text.
    const QString largo = QStringLiteral("Año, \"uno\"\tdos\r\n");
    // Padding belongs to the fixed form, but the width still cuts texts in the delimited ones, and
    // Ceros keeps its zeros there. With zero filling the sign goes to the first position, as in
    // -0001234; with blank filling it stands next to the digits, as in "    -150". The width of
    // NumeroFijo includes its decimal mark.
    const CasoCampo casos[] = {
        {"texto rellenado", Texto(1, 6), QStringLiteral("ab"), Forma::Fijo, "ab    "},
        {"texto cortado", Texto(1, 3), QStringLiteral("abcdef"), Forma::Fijo, "abc"},
        {"controles en blanco", Texto(1, 17), largo, Forma::Fijo, "A\xf1o, \"uno\" dos   "},
        {"texto sin relleno, tabulado", Texto(1, 6), QStringLiteral("ab"), Forma::Tabulado, "ab"},
        {"texto cortado, punto y coma", Texto(1, 3), QStringLiteral("abcdef"), Forma::PuntoYComa,
         "abc"},
        {"comas: coma entre comillas", Texto(1, 10), QStringLiteral("a,b"), Forma::Comas,
         "\"a,b\""},
        {"comas: comillas dobladas", Texto(1, 10), QStringLiteral("a\"b"), Forma::Comas,
         "\"a\"\"b\""},
        {"comas: texto simple", Texto(1, 10), QStringLiteral("ab"), Forma::Comas, "ab"},
        {"ceros", Ceros(1, 5), qint64(42), Forma::Fijo, "00042"},
        {"ceros, también delimitado", Ceros(1, 5), qint64(42), Forma::Tabulado, "00042"},
        {"centavos con ceros", Centavos(1, 8), 12.345, Forma::Fijo, "00001235"},
        {"centavos negativos", Centavos(1, 8), -12.34, Forma::Fijo, "-0001234"},
        {"centavos con blancos", Centavos(1, 8, 2, QLatin1Char(' ')), 0.05, Forma::Fijo,
         "     005"},
        {"centavos con blancos, negativos", Centavos(1, 8, 2, QLatin1Char(' ')), -1.5, Forma::Fijo,
         "    -150"},
        {"cuatro decimales", Centavos(1, 8, 4, QLatin1Char(' ')), 0.0, Forma::Fijo, "   00000"},
        {"negativo que redondea a cero", Centavos(1, 4), -0.004, Forma::Fijo, "0000"},
        {"número fijo con punto", NumeroFijo(1, 12, 2, QStringLiteral(".")), 1234.5, Forma::Fijo,
         "000001234.50"},
        {"número fijo negativo", NumeroFijo(1, 6, 2, QStringLiteral(",")), -1.5, Forma::Fijo,
         "-01,50"},
        {"número fijo sin marca", NumeroFijo(1, 5, 2, QString()), 1.5, Forma::Fijo, "00150"},
        {"fecha larga", Fecha(1, 8, QStringLiteral("yyyyMMdd")), QDate(2026, 1, 5), Forma::Fijo,
         "20260105"},
        {"fecha con barras", Fecha(1, 10, QStringLiteral("dd/MM/yyyy")), QDate(2026, 1, 5),
         Forma::Comas, "05/01/2026"},
        {"fecha vacía", Fecha(1, 6, QStringLiteral("yyMMdd")), QDate(), Forma::Fijo, "      "},
        {"sin valor, fijo", Centavos(1, 4), Valor(), Forma::Fijo, "    "},
        {"sin valor, delimitado", Centavos(1, 4), Valor(), Forma::Tabulado, ""},
        {"general, un blanco antes", General(1, 20), 1500000.0, Forma::Tabulado, " 1500000"},
        {"general cero", General(1, 20), qint64(0), Forma::Tabulado, " 0"},
        {"general negativo, sin blanco", General(1, 20), -5.0, Forma::Tabulado, "-5"},
        {"general redondeado", General(1, 20), 2.5, Forma::Tabulado, " 3"},
        {"general fijo, a la derecha", General(1, 6), -12.4, Forma::Fijo, "   -12"},
        {"constante", Constante(1, QStringLiteral("H1")), Valor(), Forma::Fijo, "H1"},
        {"constante delimitada", Constante(1, QStringLiteral("H1")), qint64(9), Forma::Comas, "H1"},
    };
    // The general form rounds to a whole number and puts a blank where a negative has its sign, so
    // 2.5 gives " 3" and -5 gives "-5". A constant writes its own text whatever value comes with
    // it.
    for (const CasoCampo &c : casos) {
        QString motivo;
        EXPECT_EQ(bytesDe(TextoCampo(c.campo, c.valor, c.forma, &motivo)), c.esperado)
            << c.nombre << " " << motivo.toStdString();
    }
}

// A field written into a record takes its place there with the text of the field as a value alone
// would have (the dates as the general date formatting writes them, whatever the pattern), and
// leaves the rest of the record as it was; a value refused leaves the record untouched.
TEST(RegistroFijo, ElCampoEscritoEnElRegistroEsSuTextoEnSuLugar)
{
    const auto compruebo = [](const Campo &campo, const Valor &valor, const char *nombre) {
        // The record is just long enough: the field ends right before the ">". A write that starts
        // early or runs over changes a "#" or the ">" and shows in the comparison.
        const QString antes = QStringLiteral("<") +
                              QString(campo.posicion - 1 + campo.ancho, QLatin1Char('#')) +
                              QStringLiteral(">");
        Campo enRegistro = campo;
        // The "<" takes the first position, so the field moves one to the right. Its text does not
        // depend on where it stands.
        enRegistro.posicion += 1;
        QString registro = antes;
        QString motivo;
        const std::optional<QString> solo = TextoCampo(campo, valor, Forma::Fijo, &motivo);
        const bool escrito = EscriboCampo(registro, enRegistro, valor, nullptr);
        EXPECT_EQ(escrito, solo.has_value()) << nombre << " " << motivo.toStdString();
        // When TextoCampo refuses the value, the expected record is the untouched one, so
        // EscriboCampo must not have written part of the field before refusing.
        const QString esperado =
            solo ? QString(antes).replace(enRegistro.posicion - 1, campo.ancho, *solo) : antes;
        EXPECT_EQ(registro.toStdString(), esperado.toStdString()) << nombre;
    };
    // Besides the tab, this has two control characters that lie outside the range below the blank:
    // U+0085 and 0x7F.
    const QString controles = QStringLiteral("a\tb") + QChar(0x85) + QStringLiteral("c\x7f");
    compruebo(Texto(3, 8), controles, "texto con controles");
    compruebo(Texto(1, 2), QStringLiteral("Ñandú"), "texto cortado");
    compruebo(Texto(2, 4), QString(), "texto vacío");
    compruebo(Texto(2, 4), Valor(), "sin valor");
    compruebo(Texto(2, 4), qint64(5), "texto de otra clase");
    compruebo(Ceros(1, 3), qint64(1234), "ceros que no caben");
    compruebo(Centavos(2, 9), 1234.5, "centavos");
    compruebo(Centavos(2, 9), -1234.5, "centavos negativos");
    compruebo(Centavos(2, 9, 2, QLatin1Char(' ')), -0.5, "centavos negativos con blancos");
    compruebo(Centavos(2, 9, 4, QLatin1Char(' ')), 0.0, "cero con blancos");
    compruebo(Centavos(1, 4), 123.45, "centavos que no caben");
    compruebo(Centavos(1, 5), -123.45, "centavos que no caben por el signo");
    compruebo(Centavos(1, 5, 2, QLatin1Char(' ')), -123.45, "negativos con blancos que no caben");
    // 1e300 is finite, but its count of cents fits no 64-bit integer, and in C++ converting it to
    // one would be undefined. It has to be refused like any amount that is too wide.
    compruebo(Centavos(1, 16), 1e300, "centavos sin fin");
    compruebo(Centavos(1, 6), qint64(12), "centavos de un entero");
    compruebo(Centavos(1, 6), QStringLiteral("12"), "centavos de otra clase");
    compruebo(Constante(4, QStringLiteral("60")), QStringLiteral("x"), "constante");
    compruebo(Fecha(1, 8, QStringLiteral("yyyyMMdd")), qint64(3), "fecha de otra clase");
    compruebo(Fecha(1, 8, QStringLiteral("yyyyMMdd")), QDate(), "fecha vacía");

    // The list mixes plain numeric patterns with names of days and months, quoted text and unusual
    // separators, so both a direct way of writing the digits and the general formatting come into
    // play.
    const QString patrones[] = {
        QStringLiteral("yyyyMMdd"),   QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyMMdd"),
        QStringLiteral("ddMMyy"),     QStringLiteral("yyyyMM"),     QStringLiteral("MM/yyyy"),
        QStringLiteral("yyyy-MM-dd"), QStringLiteral("d/M/yyyy"),   QStringLiteral("DDMMYYYY"),
        QStringLiteral("yyy"),        QStringLiteral("MMM yyyy"),   QStringLiteral("'d'yyyy"),
        QStringLiteral("yy.MM dd"),   QStringLiteral("dddd")};
    // Years with fewer than four digits, and a negative one whose minus sign adds a character, are
    // where a writer of plain digits would part from QDate::toString.
    const QDate fechas[] = {QDate(2026, 1, 5),  QDate(1951, 3, 1),  QDate(2050, 12, 31),
                            QDate(999, 12, 31), QDate(5, 6, 7),     QDate(9999, 12, 31),
                            QDate(-44, 3, 15),  QDate(2024, 10, 10)};
    for (const QString &patron : patrones)
        for (const QDate &fecha : fechas) {
            // The width of the field is taken from this text because it varies with the date:
            // d/M/yyyy gives 8 characters for 5/1/2026 and 10 for 31/12/2050.
            const QString general = fecha.toString(patron);
            const std::string nombre =
                patron.toStdString() + " " + fecha.toString(Qt::ISODate).toStdString();
            // At the width of the general text, and one short of it.
            compruebo(Fecha(2, int(general.size()), patron), fecha, nombre.c_str());
            compruebo(Fecha(2, int(general.size()) - 1, patron), fecha, nombre.c_str());
            QString motivo;
            // compruebo only shows that the two ways of writing agree with each other. This ties
            // them to what QDate::toString gives.
            EXPECT_EQ(TextoCampo(Fecha(1, int(general.size()), patron), fecha, Forma::Fijo, &motivo)
                          .value_or(QString())
                          .toStdString(),
                      general.toStdString())
                << nombre;
        }
}

TEST(RegistroFijo, LoQueNoCabeRechazaElRegistroConSuPosicion)
{
    // The fields cover positions 1 to 20 without a gap: 1-4, 5-7, 8-12 and 13-20. The position in
    // a refusal is the one where the field starts.
    const Tabla tabla{20, {Texto(1, 4), Ceros(5, 3), Centavos(8, 5), NumeroFijo(13, 8, 2, ".")}};
    struct Caso
    {
        const char *nombre;
        std::vector<Valor> valores;
        int posicion; // 0: written
    };
    // A text that is too long is cut, but a number never is: 1000.0 needs six digits in a field of
    // five, -999.99 needs five and a sign, and 100000.00 needs nine characters in one of eight.
    const Caso casos[] = {
        {"todo cabe", {QStringLiteral("abcdefg"), qint64(999), 999.99, -9999.99}, 0},
        {"un número de más", {QString(), qint64(1000), 0.0, 0.0}, 5},
        {"una cuenta negativa", {QString(), qint64(-1), 0.0, 0.0}, 5},
        {"centavos de más", {QString(), qint64(0), 1000.0, 0.0}, 8},
        {"un negativo sin lugar para su signo", {QString(), qint64(0), -999.99, 0.0}, 8},
        {"número fijo de más", {QString(), qint64(0), 0.0, 100000.0}, 13},
        {"otra clase de valor", {QString(), QStringLiteral("1"), 0.0, 0.0}, 5},
    };
    // The general form has no room for a number and its blank wider than the field.
    EXPECT_FALSE(TextoCampo(General(1, 3), 100.0, Forma::Tabulado, nullptr));
    EXPECT_TRUE(TextoCampo(General(1, 3), -99.0, Forma::Tabulado, nullptr));
    for (const Caso &c : casos) {
        // The declared widths bind the delimited form too, and the reason names the same position
        // although a delimited record has no fixed places.
        for (Forma forma : {Forma::Fijo, Forma::Tabulado}) {
            QString motivo;
            const std::optional<QByteArray> r =
                ArmoRegistro(tabla, c.valores, forma, FinLinea::Ninguno, &motivo);
            if (c.posicion == 0) {
                EXPECT_TRUE(r.has_value()) << c.nombre << motivo.toStdString();
                continue;
            }
            EXPECT_FALSE(r.has_value()) << c.nombre;
            EXPECT_TRUE(motivo.contains(QStringLiteral("posición %1").arg(c.posicion)))
                << c.nombre << ": " << motivo.toStdString();
        }
    }
    const std::optional<QByteArray> fijo =
        ArmoRegistro(tabla, casos[0].valores, Forma::Fijo, FinLinea::Ninguno, nullptr);
    ASSERT_TRUE(fijo);
    // The fields touch without any separator: abcd, 999, 99999 for 999.99, and -9999.99, which
    // fills its eight positions exactly.
    EXPECT_EQ(*fijo, QByteArray("abcd99999999-9999.99"));
}

TEST(RegistroFijo, FormasYFinesDeLinea)
{
    const Tabla tabla{9, {Texto(1, 4), Ceros(5, 3), Constante(8, QStringLiteral("XY"))}};
    // The constant takes an empty value, so the list still has one entry for each field of the
    // table.
    const std::vector<Valor> valores{QStringLiteral("a;b"), qint64(7), Valor()};
    struct Caso
    {
        Forma forma;
        FinLinea fin;
        QByteArray esperado;
    };
    // The line end comes on top of the 9 characters the table counts. Only the fixed form fills
    // "a;b" up to its four positions.
    const Caso casos[] = {
        {Forma::Fijo, FinLinea::CRLF, "a;b 007XY\r\n"},
        {Forma::Fijo, FinLinea::CR, "a;b 007XY\r"},
        {Forma::Fijo, FinLinea::Ninguno, "a;b 007XY"},
        {Forma::Tabulado, FinLinea::CRLF, "a;b\t007\tXY\r\n"},
        {Forma::Comas, FinLinea::CRLF, "a;b,007,XY\r\n"},
        {Forma::PuntoYComa, FinLinea::Ninguno, "a;b;007;XY"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ArmoRegistro(tabla, valores, c.forma, c.fin, nullptr).value_or("<nada>"),
                  c.esperado);
}

TEST(RegistroFijo, LoEscritoSeLeeIgual)
{
    struct Caso
    {
        Campo campo;
        Valor valor;
    };
    // The text is given with its padding because reading keeps the blanks. An all-blank date comes
    // back as an invalid date, whereas an all-blank amount comes back as no value. The two short
    // dates lie on either side of the change of century.
    const Caso casos[] = {
        {Texto(1, 5), QStringLiteral("ab   ")},
        {Ceros(1, 6), qint64(120)},
        {Centavos(1, 10), -1234.56},
        {Centavos(1, 10, 2, QLatin1Char(' ')), -0.07},
        {Centavos(1, 16, 4, QLatin1Char(' ')), 12345678.9012},
        {Centavos(1, 18), 12.5},
        {NumeroFijo(1, 9, 3, QStringLiteral(",")), -12.125},
        {Fecha(1, 6, QStringLiteral("yyMMdd")), QDate(1951, 3, 1)},
        {Fecha(1, 6, QStringLiteral("yyMMdd")), QDate(2050, 12, 31)},
        {Fecha(1, 10, QStringLiteral("dd/MM/yyyy")), QDate(2026, 2, 28)},
        {Fecha(1, 8, QStringLiteral("yyyyMMdd")), QDate()},
        {Centavos(1, 4), Valor()},
        {General(1, 9), qint64(1500000)},
        {General(1, 3), qint64(-5)},
    };
    for (const Caso &c : casos) {
        // Only the fixed form is read back; LeoCampo is given no form to tell it otherwise.
        const std::optional<QString> texto = TextoCampo(c.campo, c.valor, Forma::Fijo, nullptr);
        ASSERT_TRUE(texto);
        const std::optional<Valor> leido = LeoCampo(c.campo, *texto);
        ASSERT_TRUE(leido) << texto->toStdString();
        EXPECT_EQ(*leido, c.valor) << texto->toStdString();
    }
}

TEST(RegistroFijo, LoQueNoSeLee)
{
    struct Caso
    {
        Campo campo;
        const char *texto;
    };
    // A blank Ceros field is refused, unlike a blank amount, and so is a blank general number.
    // Signs and blanks may not stand among the digits, the decimal mark and the date separators
    // must be those of the field, the day must exist, and a general number must be whole and end
    // at the right edge of its field.
    const Caso casos[] = {
        {Ceros(1, 4), "    "},
        {Ceros(1, 4), "12a4"},
        {Centavos(1, 6), "12-345"},
        {Centavos(1, 6), "  12 5"},
        {NumeroFijo(1, 6, 2, QStringLiteral(".")), "001,50"},
        {Fecha(1, 8, QStringLiteral("yyyyMMdd")), "20260230"},
        {Fecha(1, 10, QStringLiteral("dd/MM/yyyy")), "05-01-2026"},
        {General(1, 3), "12 "},
        {General(1, 3), "   "},
        {General(1, 4), " 1.5"},
    };
    for (const Caso &c : casos)
        EXPECT_FALSE(LeoCampo(c.campo, QString::fromLatin1(c.texto))) << c.texto;
}

TEST(RegistroFijo, ControlDeTablas)
{
    // Checks the tables the accounting records are really written with, so a change to one that
    // leaves a gap or an overlap fails here, with the record length to tell which table it was.
    for (const Tabla &t : RutinasPemrin::TablasRegistro()) {
        QString motivo;
        EXPECT_TRUE(TablaValida(t, &motivo)) << t.largo << ": " << motivo.toStdString();
    }
    struct Caso
    {
        const char *nombre;
        Tabla tabla;
    };
    // The first two tables end exactly at their declared length, so looking at the end alone would
    // not find the fault: position 4 belongs to no field in one, and position 3 to two fields in
    // the other. In the last, two decimals and the mark use up all three positions and leave none
    // for a whole digit.
    const Caso malas[] = {
        {"un hueco", {8, {Texto(1, 3), Texto(5, 4)}}},
        {"un solapamiento", {6, {Texto(1, 3), Texto(3, 4)}}},
        {"no llega al largo", {8, {Texto(1, 3), Texto(4, 4)}}},
        {"se pasa del largo", {6, {Texto(1, 3), Texto(4, 4)}}},
        {"no empieza en 1", {4, {Texto(2, 4)}}},
        {"fecha de otro ancho", {6, {Fecha(1, 6, QStringLiteral("yyyyMMdd"))}}},
        {"número fijo sin enteros", {3, {NumeroFijo(1, 3, 2, QStringLiteral("."))}}},
    };
    for (const Caso &c : malas)
        EXPECT_FALSE(TablaValida(c.tabla, nullptr)) << c.nombre;
}

} // namespace
