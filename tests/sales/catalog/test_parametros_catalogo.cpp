/*
 * Takes catalog settings through their coded parameter rows and back, first one value at a time
 * and then as a whole AjustesCatalogo. The value tests write with FilasDeValor, key the rows by
 * code with PorCodigo and read them with ValorDeFilas, while damaged rows and dates are tried
 * directly. The settings tests fill an object in AjustesCompletos, write it through FilasDe with
 * kHoy as a fixed today, and read it with Leo, so date rules do not depend on the clock. The
 * closing test gives Leo rows from a fixture file instead, which would expose a mistake that
 * writer and reader share.
 */
#include "AjustesCatalogo.h"
#include "CodePage.h"
#include "ParametrosCatalogo.h"
#include "RutasDePrueba.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ParametrosCatalogo::Fila;

// Turns the written rows into the map by code that ValorDeFilas reads. A code that came twice
// would keep only its last row, so tests that care about the list of codes compare the list itself
// and not this map.
QMap<QString, QString> PorCodigo(const QList<Fila> &filas)
{
    QMap<QString, QString> mapa;
    for (const Fila &f : filas)
        mapa.insert(f.codigo, f.funcion);
    return mapa;
}

TEST(ParametrosCatalogo, AValueFillsRowsOf160DigitsFromItsBaseCodeAndReadsBackEqual)
{
    // base is the number of the first row and filas the most rows the value may take; codigos and
    // digitosUltima are what must come out, the last being the length of the final row.
    struct Caso
    {
        int base;
        int filas;
        QString valor;
        QStringList codigos;
        int digitosUltima;
    };
    // Each character takes four digits, so a row of 160 holds 40 characters. The 9 of "4555-1234"
    // give 36 digits, 40 x fill one row exactly, and the 41st opens GP00101 with 4 digits. The ftp
    // case has 18 + 1 + 10 = 29 characters, 116 digits, and shows that character 28 and an
    // accented letter survive. The last case loses its outer blanks before coding: 21 characters,
    // 84 digits.
    const Caso casos[] = {
        {4, 1, QStringLiteral("4555-1234"), {QStringLiteral("GP00104")}, 36},
        {0, 2, QString(40, QLatin1Char('x')), {QStringLiteral("GP00100")}, 160},
        {0, 2, QString(41, QLatin1Char('x')),
         {QStringLiteral("GP00100"), QStringLiteral("GP00101")}, 4},
        {8, 4, QStringLiteral("ftp.ejemplo.com.ar") + QChar(28) + QStringLiteral("/catálogos"),
         {QStringLiteral("GP00108")}, 116},
        {12, 3, QStringLiteral("  ventas@ejemplo.com.ar  "), {QStringLiteral("GP00112")}, 84},
    };
    for (const Caso &c : casos) {
        const auto filas = ParametrosCatalogo::FilasDeValor(c.base, c.filas, c.valor);
        ASSERT_TRUE(filas) << c.valor.toStdString();
        QStringList codigos;
        for (const Fila &f : *filas) {
            codigos.append(f.codigo);
            EXPECT_TRUE(f.funcion.size() <= 160);
        }
        EXPECT_EQ(codigos, c.codigos) << c.valor.toStdString();
        EXPECT_EQ(filas->constLast().funcion.size(), c.digitosUltima) << c.valor.toStdString();
        // Reading is given the same base and room as writing, and must join however many rows were
        // really used. The comparison is with the trimmed value because the outer blanks are not
        // stored.
        EXPECT_EQ(ParametrosCatalogo::ValorDeFilas(PorCodigo(*filas), c.base, c.filas),
                  c.valor.trimmed());
    }
}

TEST(ParametrosCatalogo, AnEmptyValueWritesNoRowAndALongOneStaysInItsRoom)
{
    // A null string and one of blanks only both succeed with an empty list, which is a different
    // result from the failure checked at the end of this test. Reading with no row present gives
    // an empty string, so an absent field and an empty one look the same.
    for (const QString &vacio : {QString(), QStringLiteral("   ")}) {
        const auto filas = ParametrosCatalogo::FilasDeValor(4, 1, vacio);
        ASSERT_TRUE(filas);
        EXPECT_TRUE(filas->isEmpty());
        EXPECT_EQ(ParametrosCatalogo::ValorDeFilas({}, 4, 1), QString());
    }
    // The version has one row of room: the rest never reaches the permissions' code.
    const auto filas = ParametrosCatalogo::FilasDeValor(27, 1, QString(55, QLatin1Char('7')));
    // Of the 55 digits offered only 40 fit in the single row GP00127, and the other 15 are dropped
    // without an error. Were they to run on, they would land in GP00128, the row of the seven S/N
    // permissions.
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->size(), 1);
    EXPECT_EQ(filas->at(0).codigo, QStringLiteral("GP00127"));
    EXPECT_EQ(ParametrosCatalogo::ValorDeFilas(PorCodigo(*filas), 27, 1),
              QString(40, QLatin1Char('7')));
    // A character the companion cannot hold is no value at all, never a wrong one.
    EXPECT_FALSE(ParametrosCatalogo::FilasDeValor(5, 1, QStringLiteral("tel ☎ 4555")));
}

TEST(ParametrosCatalogo, DamagedRowsReadAsAnEmptyField)
{
    const auto filas = ParametrosCatalogo::FilasDeValor(5, 1, QStringLiteral("4555-1234"));
    ASSERT_TRUE(filas);
    // Nine characters make 36 digits, so each damage below breaks one thing: 35 digits no longer
    // divide by four, 9999 spoils the first group, and the x replaces the first digit of the third
    // group.
    const QString buena = filas->at(0).funcion;
    const QString danadas[] = {
        buena.left(buena.size() - 1),           // digits not in groups of four
        QStringLiteral("9999") + buena.mid(4),  // a code beyond 255 once unscrambled
        buena.left(8) + QStringLiteral("x") + buena.mid(9),
    };
    // The whole field must read as empty, even where the other groups are still intact: a partly
    // decoded telephone would look like a real one.
    for (const QString &danada : danadas)
        EXPECT_EQ(ParametrosCatalogo::ValorDeFilas({{QStringLiteral("GP00105"), danada}}, 5, 1),
                  QString())
            << danada.toStdString();
}

TEST(ParametrosCatalogo, DatesCarryTheSpanishMonthAndReadEitherLanguage)
{
    EXPECT_EQ(ParametrosCatalogo::FechaConMes(QDate(2026, 1, 5)), QStringLiteral("05/ene/2026"));
    EXPECT_EQ(ParametrosCatalogo::FechaConMes(QDate(2026, 12, 31)),
              QStringLiteral("31/dic/2026"));
    // Reading takes Spanish and English month names in either case, while FechaConMes above writes
    // the Spanish one. A day the month lacks, such as 31/feb, an unknown month and an empty text
    // must all give the invalid QDate(), which compares equal to another invalid one.
    const std::pair<const char *, QDate> casos[] = {
        {"05/ene/2026", QDate(2026, 1, 5)},  {"05/Jan/2026", QDate(2026, 1, 5)},
        {"17/ago/2027", QDate(2027, 8, 17)}, {"17/AUG/2027", QDate(2027, 8, 17)},
        {"01/abr/2026", QDate(2026, 4, 1)},  {"31/feb/2026", QDate()},
        {"01/xyz/2026", QDate()},            {"", QDate()},
    };
    for (const auto &[texto, fecha] : casos)
        EXPECT_EQ(ParametrosCatalogo::LeoFechaConMes(QString::fromUtf8(texto)), fecha) << texto;
}

} // namespace

namespace {

// Gives nearly every field a value unlike its default, so that a field lost on the way shows up.
// The fax stays empty on purpose, as tests check that it writes no row, and the protocol with its
// link and ftp fields is left to the caller. Both dates fall after kHoy, since dates not later
// than today are not written.
AjustesCatalogo AjustesCompletos()
{
    AjustesCatalogo a;
    a.contacto = QStringLiteral("Marta Ibáñez");
    a.emailContacto = QStringLiteral("ventas@ejemplo.com.ar");
    a.telefonos = QStringLiteral("4555-1234");
    a.webSite = QStringLiteral("www.ejemplo.com.ar");
    a.estadisticasClientes = true;
    a.camposVisibles = {true, true, false, true};
    a.camposArchivo = {14, 0, 10, 18};
    a.titulosColumnas = true;
    a.prefijo = QStringLiteral("Ped");
    a.incluirDescuento = false;
    a.incluirBonificacion = true;
    a.incluirImagen = true;
    a.permitirVendedores = true;
    a.listaVendedores = true;
    a.listaDefecto = QStringLiteral("02");
    a.listas = {QStringLiteral("02"), QStringLiteral("05")};
    a.version = QStringLiteral("17");
    a.catalogoVigencia = QDate(2027, 8, 17);
    a.fechaVigencia = QDate(2027, 3, 1);
    a.dias = 15;
    a.filasCatalogo = 120;
    a.filasClientes = 33;
    return a;
}

// Fixed instead of the current date: the 2027 dates of AjustesCompletos stay in the future, and
// the expected texts "29/dic/2026" and "29/12/2026" can be written out.
const QDate kHoy(2026, 12, 29);

QList<ParametrosCatalogo::Fila> FilasDe(const AjustesCatalogo &a)
{
    EmpresaCatalogo e;
    e.nombre = QStringLiteral("Distribuidora del Sur S.A.");
    e.nmod = QStringLiteral("BOTP");
    auto filas = AjustesCatalogoFilas::Filas(a, e, kHoy);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. With no rows value_or continues with an empty list, and the comparisons of the caller
    // then fail too.
    EXPECT_TRUE(filas);
    // The price-list name rows stay among the others, as the catalog step leaves them.
    QList<ParametrosCatalogo::Fila> todas = filas.value_or(QList<ParametrosCatalogo::Fila>());
    // The code is GP201 plus the list, so list 05 gives GP20105. These sort after the GP001 rows,
    // and the lists are in ascending order, which the code-order test relies on.
    for (const QString &lista : a.listas)
        todas.append({QStringLiteral("GP201") + lista, QStringLiteral("Lista ") + lista});
    return todas;
}

} // namespace

TEST(AjustesCatalogo, EverySettingWrittenReadsBackEqual)
{
    AjustesCatalogo a = AjustesCompletos();
    struct Caso
    {
        const char *protocolo;
        const char *http;
        const char *servidor;
        const char *esperado;
    };
    // H has only the link and F only the ftp data, but N is given both, to prove that the protocol
    // decides what is kept and not which fields happen to be filled.
    const Caso casos[] = {
        {"H", "http://ejemplo.com.ar/cat.zip", "", "H"},
        {"F", "", "ftp.ejemplo.com.ar", "F"},
        {"N", "http://ejemplo.com.ar/cat.zip", "ftp.ejemplo.com.ar", "N"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.protocolo);
        a.protocolo = QString::fromUtf8(c.protocolo);
        a.httpDownload = QString::fromUtf8(c.http);
        a.ftpServidor = QString::fromUtf8(c.servidor);
        // Folder, user and password follow the server: the H case, with no server, has all four
        // empty, and the F and N cases have all four filled.
        a.ftpCarpeta = a.ftpServidor.isEmpty() ? QString() : QStringLiteral("/pub");
        a.ftpUsuario = a.ftpCarpeta.isEmpty() ? QString() : QStringLiteral("bajada");
        a.ftpPassword = a.ftpCarpeta.isEmpty() ? QString() : QStringLiteral("s3cr3t");
        const AjustesCatalogo l = AjustesCatalogoFilas::Leo(FilasDe(a));
        EXPECT_EQ(l.protocolo, QString::fromUtf8(c.esperado));
        const bool ftp = l.protocolo == QLatin1String("F");
        // The link comes back only under H and the ftp fields only under F. Under N everything
        // given for either download is expected to be gone.
        EXPECT_EQ(l.httpDownload, l.protocolo == QLatin1String("H") ? a.httpDownload : QString());
        EXPECT_EQ(l.ftpServidor, ftp ? a.ftpServidor : QString());
        EXPECT_EQ(l.ftpPassword, ftp ? a.ftpPassword : QString());
        EXPECT_EQ(l.contacto, a.contacto);
        EXPECT_EQ(l.emailContacto, a.emailContacto);
        EXPECT_EQ(l.telefonos, a.telefonos);
        EXPECT_EQ(l.fax, QString());
        EXPECT_EQ(l.webSite, a.webSite);
        EXPECT_EQ(l.estadisticasClientes, true);
        EXPECT_EQ(l.estadisticasVendedores, false);
        EXPECT_EQ(l.camposVisibles, a.camposVisibles);
        EXPECT_EQ(l.camposArchivo, a.camposArchivo);
        EXPECT_EQ(l.titulosColumnas, true);
        EXPECT_EQ(l.prefijo, a.prefijo);
        EXPECT_EQ(l.incluirDescuento, false);
        EXPECT_EQ(l.incluirBonificacion, true);
        EXPECT_EQ(l.incluirImagen, true);
        EXPECT_EQ(l.permitirClientes, false);
        EXPECT_EQ(l.permitirVendedores, true);
        EXPECT_EQ(l.listaClientes, false);
        EXPECT_EQ(l.listaVendedores, true);
        EXPECT_EQ(l.listaDefecto, a.listaDefecto);
        EXPECT_EQ(l.listas, a.listas);
        EXPECT_EQ(l.version, a.version);
        EXPECT_EQ(l.catalogoVigencia, a.catalogoVigencia);
        EXPECT_EQ(l.fechaVigencia, a.fechaVigencia);
        EXPECT_EQ(l.dias, a.dias);
        EXPECT_EQ(l.filasCatalogo, a.filasCatalogo);
        EXPECT_EQ(l.filasClientes, a.filasClientes);
    }
}

TEST(AjustesCatalogo, PastDatesAreNotWrittenAndAnEmptyCatalogReadsAsItsDefaults)
{
    AjustesCatalogo a = AjustesCompletos();
    // Today is the edge: a date equal to kHoy is already treated as past and comes back invalid.
    // The version sits in a row of its own and must survive without them.
    a.catalogoVigencia = kHoy;
    a.fechaVigencia = kHoy;
    const AjustesCatalogo l = AjustesCatalogoFilas::Leo(FilasDe(a));
    EXPECT_FALSE(l.catalogoVigencia.isValid());
    EXPECT_FALSE(l.fechaVigencia.isValid());
    EXPECT_EQ(l.version, a.version);

    // With no rows at all Leo still returns usable settings. These defaults are not all false or
    // empty: discount and bonus are on, list 01 is both the default and the only one, and the
    // protocol is N.
    const AjustesCatalogo vacio = AjustesCatalogoFilas::Leo({});
    EXPECT_TRUE(vacio.incluirDescuento);
    EXPECT_TRUE(vacio.incluirBonificacion);
    EXPECT_FALSE(vacio.incluirImagen);
    EXPECT_EQ(vacio.listaDefecto, QStringLiteral("01"));
    EXPECT_EQ(vacio.listas, QStringList{QStringLiteral("01")});
    EXPECT_EQ(vacio.prefijo, QStringLiteral("Pedido"));
    EXPECT_EQ(vacio.dias, 0);
    EXPECT_EQ(vacio.protocolo, QStringLiteral("N"));
}

TEST(AjustesCatalogo, TheRowsAreInCodeOrderAndTheCompanyFieldsInTheirPlaces)
{
    const QList<ParametrosCatalogo::Fila> filas = FilasDe(AjustesCompletos());
    QStringList codigos;
    QMap<QString, QString> porCodigo;
    for (const ParametrosCatalogo::Fila &f : filas) {
        codigos.append(f.codigo);
        porCodigo.insert(f.codigo, f.funcion);
    }
    // Plain text order is enough because the codes all have seven characters. Comparing the list
    // as written with its sorted copy finds a misplaced row wherever it is.
    QStringList ordenados = codigos;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(codigos, ordenados);
    EXPECT_FALSE(codigos.contains(QStringLiteral("GP00104"))) << "an empty fax writes no row";
    const QChar s = ParametrosCatalogo::kSeparador;
    // The fields inside a row are known only by position, so these checks compare whole rows.
    // Moving a field would still pass the round-trip test if writer and reader moved together, but
    // would fail here.
    EXPECT_EQ(ParametrosCatalogo::ValorDeFilas(porCodigo, 6, 1),
              QStringList({"0", "0", "0", "0", "0", "2", "0", "BOTP"}).join(s));
    EXPECT_EQ(ParametrosCatalogo::ValorDeFilas(porCodigo, 22, 1),
              QStringLiteral("29/dic/2026") + s + QStringLiteral("120") + s + QStringLiteral("33"));
    // Days come first and the forced-update date last. The five fields make 37 characters, so they
    // fit in one row although the field has room for two.
    EXPECT_EQ(ParametrosCatalogo::ValorDeFilas(porCodigo, 25, 2),
              QStringList({"15", "29/12/2026", "0", "29/12/2026", "01/03/2027"}).join(s));
    // In order: discount, bonus, image, permission for customers and for sellers, price list for
    // customers and for sellers, as set in AjustesCompletos.
    EXPECT_EQ(ParametrosCatalogo::ValorDeFilas(porCodigo, 28, 1),
              QStringList({"N", "S", "S", "N", "S", "N", "S"}).join(s));
}

namespace {

// Rows scrambled by another program from the key alone, as a catalog found in the folder holds
// them (the fuzz harness of these rows starts from this file too).
TEST(AjustesCatalogo, RowsWrittenOutsideTheProgramReadAsTheCompanionMeantThem)
{
    QFile archivo(RutasDePrueba::Fixture(QStringLiteral("catalogo/parametros.txt")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QList<Fila> filas;
    // Each line is a code, a tab and the row's text. The file is opened without text mode, so a
    // carriage return would stay at the end of the text; the fixture has to use bare line feeds.
    // Empty lines, such as the one after the last line feed, are skipped.
    for (const QByteArray &linea : archivo.readAll().split('\n'))
        if (!linea.isEmpty())
            filas.append({QString::fromLatin1(linea.left(linea.indexOf('\t'))),
                          CodePage::desdeWindows1252(linea.mid(linea.indexOf('\t') + 1))});
    const AjustesCatalogo a = AjustesCatalogoFilas::Leo(filas);
    // This contact has 49 characters, more than the 40 of one row, so it can only be right if two
    // rows were joined.
    EXPECT_EQ(a.contacto, QStringLiteral("Marta Ibáñez, compras y ventas del distrito norte"));
    EXPECT_EQ(a.fax, QStringLiteral("4444-5555"));
    EXPECT_EQ(a.protocolo, QStringLiteral("F"));
    EXPECT_EQ(a.ftpPassword, QStringLiteral("s3cr3t"));
    EXPECT_EQ(a.camposVisibles, QList<bool>({true, true, false, true}));
    EXPECT_EQ(a.camposArchivo, QList<int>({0, 14, 3, 18}));
    EXPECT_TRUE(a.titulosColumnas);
    EXPECT_EQ(a.filasCatalogo, 120);
    EXPECT_FALSE(a.incluirBonificacion);
    EXPECT_TRUE(a.incluirImagen);
    EXPECT_EQ(a.dias, 15);
    EXPECT_EQ(a.fechaVigencia, QDate(2027, 1, 31));
    EXPECT_EQ(a.catalogoVigencia, QDate(2027, 1, 31));
    EXPECT_EQ(a.version, QStringLiteral("7"));
    EXPECT_TRUE(a.listaVendedores);
    EXPECT_EQ(a.listas, QStringList({QStringLiteral("01"), QStringLiteral("03")}));
}

} // namespace
