// The tax authority's withholding lists read as they come: LF and CR LF alike, CUITs compared
// by their digits, the refusals of each list, the VAT exclusions searched by halving in the
// file with the last of equal CUITs taken, and the regime's period turned into its last day.

#include "MarcasDePrueba.h"
#include "PadronesRetencion.h"

#include <QBuffer>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

namespace PR = PadronesRetencion;

// An income-tax list of ten lines, the first ones for the CUITs given (field 2), with their
// percentage (field 4) and expiry (field 10); the rest filler CUITs.
QByteArray listaGanancias(const std::vector<std::array<const char *, 3>> &filas,
                          const char *fin = "\r\n")
{
    // Nine lines are refused as Corto in the tests below, so the fillers bring a short set of rows
    // up to ten. Rows given past the tenth are not written.
    QByteArray b;
    for (int n = 0; n < 10; ++n) {
        const bool propia = std::size_t(n) < filas.size();
        // The fillers are 30000000000 plus the line's index, so they do not repeat within a list:
        // with two rows given they are 30000000002 to 30000000009, eight distinct CUITs.
        const QByteArray cuit =
            propia ? QByteArray(filas[std::size_t(n)][0]) : QByteArray::number(30000000000LL + n);
        const QByteArray pct = propia ? filas[std::size_t(n)][1] : "10,00";
        const QByteArray fecha = propia ? filas[std::size_t(n)][2] : "31/12/2030";
        // Counted from one, the fixed date is field 9 and the expiry field 10. A field inserted
        // earlier would shift the positions that the expected messages name.
        b += "RS;" + cuit + ";NOMBRE " + QByteArray::number(n) + ";" + pct + ";R;830;X;Y;" +
             "01/01/2024;" + fecha + fin;
    }
    return b;
}

// The readers take the list from a device, as the runs give them the file.
PR::Rechazo leoGanancias(const QByteArray &contenido, PR::ListaGanancias &lista, PR::Fallo &fallo,
                         const std::function<bool(const QString &)> &interesa = {},
                         const PR::Progreso &progreso = {})
{
    QBuffer archivo;
    // QBuffer takes no new data while it is open, so setData has to come before open.
    archivo.setData(contenido);
    archivo.open(QIODevice::ReadOnly);
    // With interesa left empty the reader keeps every CUIT, which the test that counts nine
    // entries relies on.
    return PR::LeoListaGanancias(archivo, lista, fallo, interesa, progreso);
}

PR::Rechazo leoAgentes(const QByteArray &contenido, QStringList &cuits)
{
    QBuffer archivo;
    archivo.setData(contenido);
    archivo.open(QIODevice::ReadOnly);
    // Emptied before reading, so what the caller finds afterwards comes from this list alone, also
    // when it is refused.
    cuits.clear();
    // The detail of a failure is dropped here: callers get the kind of refusal and the CUITs
    // delivered, not the number or the text.
    PR::Fallo fallo;
    return PR::LeoListaAgentes(
        archivo,
        [&cuits](const QString &cuit) {
            // The CUIT is collected as the reader hands it over, so the tests see the reader's own
            // trimming. Returning true lets it go on to the next line.
            cuits << cuit;
            return true;
        },
        fallo);
}

PR::Rechazo leoRegimenes(const QByteArray &contenido, std::vector<PR::LineaRegimen> &lineas,
                         PR::Fallo &fallo)
{
    QBuffer archivo;
    archivo.setData(contenido);
    archivo.open(QIODevice::ReadOnly);
    // Callers pass the same vector for several lists, so the lines of an earlier one must not
    // remain.
    lineas.clear();
    return PR::LeoListaRegimenes(
        archivo,
        [&lineas](const PR::LineaRegimen &l) {
            lineas.push_back(l);
            return true;
        },
        fallo);
}

TEST(PadronesRetencion, LaClaveDeUnCuitSonSusOnceDigitos)
{
    // The key has a fixed width: hyphens and blanks go, short input is padded on the left with
    // zeros, so an empty text gives eleven zeros, and long input keeps its last eleven digits
    // (9920123456789 loses the leading 99).
    const std::pair<const char *, const char *> casos[] = {{"20-12345678-9", "20123456789"},
                                                           {"20123456789", "20123456789"},
                                                           {" 123 ", "00000000123"},
                                                           {"", "00000000000"},
                                                           {"9920123456789", "20123456789"}};
    for (const auto &[cuit, clave] : casos)
        EXPECT_EQ(PR::ClaveCuit(QString::fromLatin1(cuit)), QLatin1String(clave)) << cuit;
    EXPECT_EQ(PR::CuitConGuiones(QStringLiteral("20123456789")), QStringLiteral("20-12345678-9"));
}

TEST(PadronesRetencion, GananciasLeeLfYCrLfIgualYComparaPorDigitos)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    for (const char *fin : {"\r\n", "\n"}) {
        SCOPED_TRACE(fin[0] == '\r' ? "CR LF" : "LF");
        PR::ListaGanancias lista;
        PR::Fallo fallo;
        // Both rows are the same CUIT, with and without hyphens, but differ in percentage and
        // expiry, so the values read back tell which row won.
        ASSERT_EQ(leoGanancias(listaGanancias({{"20-12345678-9", "50,00", "29/02/2024"},
                                               {"20123456789", "75,00", "31/03/2024"}},
                                              fin),
                               lista, fallo),
                  PR::Rechazo::Ninguno);
        ASSERT_TRUE(lista.contains(QStringLiteral("20123456789")));
        // The first line of a CUIT is the one that counts, however it is written.
        const PR::ExclusionGanancias e = lista.value(QStringLiteral("20123456789"));
        EXPECT_DOUBLE_EQ(e.porcentaje, 50);
        EXPECT_EQ(e.vencimiento, QDate(2024, 2, 29));
        EXPECT_EQ(e.fechaTexto, QStringLiteral("29/02/2024"));
        // Ten lines, two of them under one key: eight fillers and one CUIT of the test's own make
        // nine entries.
        EXPECT_EQ(lista.size(), 9);
    }
}

TEST(PadronesRetencion, GananciasRechazaLoVacioLoCortoYLoIlegible)
{
    // Each line would do by itself, with its CUIT in field 2 and a percentage in field 4; it is
    // the count, one below ten, that gets the list refused.
    QByteArray nueveLineas;
    for (int n = 0; n < 9; ++n)
        nueveLineas += "A;20123456789;B;50,00;E\r\n";
    // Twelve lines are enough in number, so here the refusal comes from the width: three fields
    // leave no field 4 to take the percentage from.
    QByteArray tresCampos;
    for (int n = 0; n < 12; ++n)
        tresCampos += "A;20123456789;50,00\r\n";
    // Ten good lines of ten fields come first, and the eleventh line has eleven fields. The width
    // is settled by the start of the list, so a later line cannot widen it.
    QByteArray ancha = listaGanancias({});
    ancha += "A;20123456789;B;50,00;E;F;G;H;I;31/12/2030;EXTRA\r\n";
    QByteArray conNulo = listaGanancias({});
    // The length is explicit because a plain C string would end at the NUL: 7 bytes up to and
    // including it and 15 after it make 22, ending with the percentage. The literal is split
    // because \0 followed by 34 would be read as one octal escape.
    conNulo += QByteArray("A;2012\0"
                          "3456789;B;50,00\r\n",
                          22);
    QByteArray conTab = listaGanancias({});
    conTab.replace(';', '\t');
    const struct
    {
        const char *caso;
        QByteArray contenido;
        PR::Rechazo rechazo;
        // Refusals of the list as a whole carry number 0. Those tied to a line carry one that
        // depends on the cause: 9 for the extra field, 5 for the NUL, and in later tests 13 for an
        // unreadable field and 6 for an overlong line.
        int numero;
    } casos[] = {{"nine bytes", "123456789", PR::Rechazo::Vacio, 0},
                 {"nothing", {}, PR::Rechazo::Vacio, 0},
                 {"nine lines", nueveLineas, PR::Rechazo::Corto, 0},
                 {"three fields", tresCampos, PR::Rechazo::Corto, 0},
                 {"a later line wider than the first six", ancha, PR::Rechazo::Ilegible, 9},
                 {"a NUL", conNulo, PR::Rechazo::Ilegible, 5},
                 {"tabs as separators", conTab, PR::Rechazo::Ninguno, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        PR::ListaGanancias lista;
        PR::Fallo fallo;
        EXPECT_EQ(leoGanancias(c.contenido, lista, fallo), c.rechazo);
        EXPECT_EQ(fallo.numero, c.numero);
        // A refused list is left empty even when ten good lines were read before the bad one, so
        // no caller can work with half a list.
        EXPECT_EQ(lista.isEmpty(), c.rechazo != PR::Rechazo::Ninguno);
        if (c.numero != 0) {
            // Lines are counted from one, and ten good ones precede the bad one in both cases that
            // have a number.
            EXPECT_TRUE(fallo.descripcion.startsWith(QStringLiteral("La línea 11 ")))
                << fallo.descripcion.toStdString();
        }
    }
}

// A line that does not read as the list writes it refuses the whole list, with its number: a
// percentage or an expiry that would otherwise be written as 0 % or as the year 10007.
TEST(PadronesRetencion, GananciasRechazaUnaLineaQueNoSeLeeConSuNumero)
{
    // Each row spoils one field and leaves the others good, so the message can only come from that
    // field. The values sit close to valid ones: a letter O for a zero, 100,0001 just above the
    // top, a 31st of February. The ten-digit CUIT is refused here although ClaveCuit would pad it.
    const struct
    {
        const char *cuit, *porcentaje, *vencimiento, *descripcion;
    } malas[] = {
        {"20123456789", "5O,00", "31/12/2030",
         "no tiene un porcentaje de 0 a 100 en el campo 4: \"5O,00\"."},
        {"20123456789", "150,00", "31/12/2030",
         "no tiene un porcentaje de 0 a 100 en el campo 4: \"150,00\"."},
        {"20123456789", "100,0001", "31/12/2030",
         "no tiene un porcentaje de 0 a 100 en el campo 4: \"100,0001\"."},
        {"20123456789", "", "31/12/2030", "no tiene un porcentaje de 0 a 100 en el campo 4: \"\"."},
        {"20123456789", "50,00", "99/99/9999",
         "no tiene una fecha de vencimiento (día/mes/año) en el campo 10: \"99/99/9999\"."},
        {"20123456789", "50,00", "31/02/2024",
         "no tiene una fecha de vencimiento (día/mes/año) en el campo 10: \"31/02/2024\"."},
        {"2012345678", "50,00", "31/12/2030",
         "no tiene un C.U.I.T. de once dígitos en el campo 2: \"2012345678\"."},
        {"", "50,00", "31/12/2030", "no tiene un C.U.I.T. de once dígitos en el campo 2: \"\"."},
    };
    for (const auto &m : malas) {
        SCOPED_TRACE(m.descripcion);
        QByteArray contenido = listaGanancias({}) + "\r\n";
        contenido += QByteArray("RS;") + m.cuit + ";NOMBRE;" + m.porcentaje + ";R;830;X;Y;" +
                     "01/01/2024;" + m.vencimiento + "\r\n" + listaGanancias({});
        PR::ListaGanancias lista;
        PR::Fallo fallo;
        EXPECT_EQ(leoGanancias(contenido, lista, fallo), PR::Rechazo::Ilegible);
        EXPECT_EQ(fallo.numero, 13);
        EXPECT_EQ(fallo.descripcion,
                  QStringLiteral("La línea 12 ") + QString::fromUtf8(m.descripcion));
        EXPECT_TRUE(lista.isEmpty());
    }
    // What the list may write: a point or a comma, the whole hundred, no expiry, one digit.
    const struct
    {
        const char *porcentaje, *vencimiento;
        double valor;
        QDate fecha;
    } buenas[] = {{"50.5", "1/3/2024", 50.5, QDate(2024, 3, 1)},
                  {"100,00", "", 100, QDate()},
                  {"0", "29/02/2024", 0, QDate(2024, 2, 29)},
                  {"12,3456", "31/12/2030", 12.3456, QDate(2030, 12, 31)}};
    for (const auto &b : buenas) {
        SCOPED_TRACE(b.porcentaje);
        PR::ListaGanancias lista;
        PR::Fallo fallo;
        ASSERT_EQ(leoGanancias(listaGanancias({{"20-12345678-9", b.porcentaje, b.vencimiento}}),
                               lista, fallo),
                  PR::Rechazo::Ninguno)
            << fallo.descripcion.toStdString();
        EXPECT_DOUBLE_EQ(lista.value(QStringLiteral("20123456789")).porcentaje, b.valor);
        EXPECT_EQ(lista.value(QStringLiteral("20123456789")).vencimiento, b.fecha);
    }
}

// Of a long list only the CUITs asked for are kept; a line past the bound is refused rather
// than read whole, and the progress told can stop the reading.
TEST(PadronesRetencion, GananciasGuardaSoloLoPedidoYSeLeeDeAPoco)
{
    // Each line takes 60 bytes, 600,000 in all, enough for the progress to be told more than once
    // while reading.
    QByteArray contenido;
    for (int n = 0; n < 10000; ++n)
        contenido += "RS;" + QByteArray::number(30000000000LL + n) +
                     ";NOMBRE;10,00;R;830;X;Y;01/01/2024;31/12/2030\n";
    PR::ListaGanancias lista;
    PR::Fallo fallo;
    int avisos = 0;
    ASSERT_EQ(leoGanancias(
                  contenido, lista, fallo,
                  [](const QString &clave) { return clave == QLatin1String("30000007777"); },
                  [&avisos](qint64 leido, qint64 total) {
                      EXPECT_LE(leido, total);
                      ++avisos;
                      return true;
                  }),
              PR::Rechazo::Ninguno);
    EXPECT_EQ(lista.keys(), QStringList{QStringLiteral("30000007777")});
    // The exact number of calls depends on how much the reader takes at a time, so just a lower
    // bound is asked for.
    EXPECT_GE(avisos, 2);
    // The list still holds 30000007777 from the reading before, so finding it empty shows that an
    // interrupted reading clears it.
    EXPECT_EQ(leoGanancias(contenido, lista, fallo, {}, [](qint64, qint64) { return false; }),
              PR::Rechazo::Interrumpido);
    EXPECT_TRUE(lista.isEmpty());

    QByteArray larga = listaGanancias({});
    // One byte past the bound and with no line end: the reader has to give up on length alone,
    // without waiting for an end of line.
    larga += QByteArray(PR::kLargoMaximoLinea + 1, 'x');
    EXPECT_EQ(leoGanancias(larga, lista, fallo), PR::Rechazo::Ilegible);
    EXPECT_EQ(fallo.numero, 6);
    EXPECT_TRUE(fallo.descripcion.startsWith(QStringLiteral("La línea 11 pasa de ")))
        << fallo.descripcion.toStdString();
}

// A record of the VAT exclusion list: 131 bytes with the CUIT at 2, the second date at 86 and
// the percentage at 97.
QByteArray registroIva(const char *cuit, const char *fecha, const char *porcentaje)
{
    // Counted from one: a blank, the CUIT at 2 to 12, the name at 14 to 73, the first date at 75
    // to 84, the second at 86 to 95 and the percentage at 97 to 108. The widths hold for an
    // eleven-digit CUIT and ten-character dates.
    QByteArray r = " " + QByteArray(cuit) + " " + QByteArray("CONTRIBUYENTE").leftJustified(60) +
                   " 01/01/2024 " + QByteArray(fecha) + " " +
                   QByteArray(porcentaje).rightJustified(12) + " ";
    // leftJustified pads but does not cut, so the text must stay within 129 bytes; with CR LF that
    // makes the 131 the search steps by.
    r = r.leftJustified(129, ' ');
    return r + "\r\n";
}

// The same searches on a file, read from its mapping, and on a device in memory, read by seeking;
// the last record without its line end is reached as well.
TEST(PadronesRetencion, ExclusionIvaSeBuscaEnElArchivoYGanaLaUltimaDeUnCuit)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    // The records must go in ascending order of CUIT, or the search by halving would miss some.
    // The three equal ones lie together, each with its own percentage and date to tell which was
    // taken.
    QByteArray archivo;
    archivo += registroIva("20000000001", "31/12/2030", "10,00");
    archivo += registroIva("20123456789", "30/06/2030", "20,00");
    archivo += registroIva("20123456789", "31/07/2030", "30,00");
    archivo += registroIva("20123456789", "31/08/2030", "40,00");
    for (int n = 0; n < 9; ++n)
        archivo +=
            registroIva(QByteArray::number(27000000000LL + n).constData(), "31/12/2030", "100,00");
    ASSERT_EQ(archivo.size(), 13 * 131);
    // Cut to 129 bytes, it leaves 13 × 131 + 129 = 1832 bytes, which is not a multiple of 131; the
    // count must still come to 14.
    archivo += registroIva("30999999999", "28/02/2031", "50,00").left(129);
    QTemporaryFile enDisco;
    ASSERT_TRUE(enDisco.open());
    ASSERT_EQ(enDisco.write(archivo), archivo.size());
    // Writes to the file are buffered, so without the flush a mapping could show fewer bytes than
    // were written.
    ASSERT_TRUE(enDisco.flush() && enDisco.seek(0));
    // The buffer works on this same array and does not own it, so archivo has to outlive it
    // unchanged.
    QBuffer enMemoria(&archivo);
    ASSERT_TRUE(enMemoria.open(QIODevice::ReadOnly));
    for (QIODevice *d :
         {static_cast<QIODevice *>(&enDisco), static_cast<QIODevice *>(&enMemoria)}) {
        SCOPED_TRACE(d == &enDisco ? "file" : "buffer");
        PR::ListaExclusionIva lista(*d);
        EXPECT_EQ(lista.Registros(), 14);
        // Halving may land on any of records 2 to 4; the search has to move on to the last of
        // them, the one with 40 %.
        const auto repetido = lista.Busco(QStringLiteral("20123456789"));
        ASSERT_TRUE(repetido);
        EXPECT_DOUBLE_EQ(repetido->porcentaje, 40);
        EXPECT_EQ(repetido->vencimiento, QDate(2030, 8, 31));
        // Every record is reached, the first and the last ones too.
        for (int n = 0; n < 9; ++n)
            EXPECT_TRUE(lista.Busco(QString::number(27000000000LL + n))) << n;
        EXPECT_TRUE(lista.Busco(QStringLiteral("20000000001")));
        const auto ultimo = lista.Busco(QStringLiteral("30999999999"));
        ASSERT_TRUE(ultimo);
        EXPECT_DOUBLE_EQ(ultimo->porcentaje, 50);
        EXPECT_EQ(ultimo->vencimiento, QDate(2031, 2, 28));
        // One CUIT before the first record, one that falls between two records, just below the
        // repeated one, and one past the last.
        for (const char *ausente : {"00000000001", "20123456788", "99999999999"})
            EXPECT_FALSE(lista.Busco(QLatin1String(ausente))) << ausente;
    }

    QByteArray vacio;
    QBuffer v(&vacio);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    // With no bytes there are no records, and a search must come back without a result instead of
    // reading the device.
    PR::ListaExclusionIva sinRegistros(v);
    EXPECT_EQ(sinRegistros.Registros(), 0);
    EXPECT_FALSE(sinRegistros.Busco(QStringLiteral("20123456789")));
}

TEST(PadronesRetencion, AgentesPidenElEncabezadoDeLaLista)
{
    const QByteArray encabezado = "CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\n";
    // The damaged headers differ from the good one in a single respect, a missing separator or the
    // case of the letters. In the accepted case with blanks, the cells are trimmed, the empty line
    // is skipped and a line of just two fields still gives its CUIT.
    const struct
    {
        const char *caso;
        QByteArray contenido;
        PR::Rechazo rechazo;
    } casos[] = {{"short", "CUIT;A\n", PR::Rechazo::Vacio},
                 {"no header", "20123456789;X;01/01/2024;;A\n", PR::Rechazo::Danado},
                 {"four fields", "CUIT;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJAINCISO\n",
                  PR::Rechazo::Danado},
                 {"lower case", "cuit;AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\n",
                  PR::Rechazo::Danado},
                 {"blanks around",
                  " CUIT ; AGENTE DE RETENCION;FECHA ALTA;FECHA BAJA;INCISO\r\n"
                  " 20123456789 ;X;01/01/2024;;A\r\n\r\n30712345671;Y\r\n",
                  PR::Rechazo::Ninguno},
                 {"header", encabezado + "20123456789;X;01/01/2024;;A\n", PR::Rechazo::Ninguno}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList cuits;
        EXPECT_EQ(leoAgentes(c.contenido, cuits), c.rechazo);
        if (c.rechazo != PR::Rechazo::Ninguno) {
            // The header is checked before the first CUIT is delivered, so a refused list has
            // called back for none.
            EXPECT_TRUE(cuits.isEmpty());
        }
    }
    QStringList cuits;
    // Index 4 is the case with blanks around; a case inserted before it would move it.
    ASSERT_EQ(leoAgentes(casos[4].contenido, cuits), PR::Rechazo::Ninguno);
    EXPECT_EQ(cuits, (QStringList{QStringLiteral("20123456789"), QStringLiteral("30712345671")}));
}

TEST(PadronesRetencion, RegimenesTomanElUltimoCampoDeUnCaracterYElFinDelPeriodo)
{
    std::vector<PR::LineaRegimen> lineas;
    PR::Fallo fallo;
    // The first line has two fields of one character, X and 3, and the last one is the code.
    // Quotes and outer blanks are removed before comparing, so both lines start with the same
    // RG18.
    ASSERT_EQ(leoRegimenes("\"RG18\",\"20123456789\",\"X\",\"02/2024\",\"ZZ\",\"3\"\n"
                           " RG18 , 20-12345678-9 ,12/2023,A1, 1 \r\n",
                           lineas, fallo),
              PR::Rechazo::Ninguno);
    ASSERT_EQ(lineas.size(), 2U);
    EXPECT_EQ(lineas[0].cuit, QStringLiteral("20123456789"));
    EXPECT_EQ(lineas[0].codigo, QStringLiteral("3"));
    // The period has no day: 02/2024 becomes the 29th because 2024 is a leap year, and 12/2023 the
    // 31st.
    EXPECT_EQ(lineas[0].vencimiento, QDate(2024, 2, 29));
    // The hyphens stay, unlike in the keys of the income-tax list; whoever compares this CUIT has
    // to reduce it to its digits first.
    EXPECT_EQ(lineas[1].cuit, QStringLiteral("20-12345678-9"));
    EXPECT_EQ(lineas[1].codigo, QStringLiteral("1"));
    EXPECT_EQ(lineas[1].vencimiento, QDate(2023, 12, 31));

    // All lines must share their first field, so RG17 after RG18 is damage to the list, while a
    // line lacking its code or its period is unreadable.
    const struct
    {
        const char *caso;
        QByteArray contenido;
        PR::Rechazo rechazo;
    } casos[] = {{"short", "RG18,1\n", PR::Rechazo::Vacio},
                 {"first field changes",
                  "RG18,20123456789,02/2024,X,1\nRG17,20123456780,02/2024,X,1\n",
                  PR::Rechazo::Danado},
                 {"no one-character field", "RG18,20123456789,02/2024,XX\n", PR::Rechazo::Ilegible},
                 {"no period", "RG18,20123456789,X,1\n", PR::Rechazo::Ilegible}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(leoRegimenes(c.contenido, lineas, fallo), c.rechazo);
    }
}

} // namespace
