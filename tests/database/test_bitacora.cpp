/*
 * Pins the exact text of the error log and of the statement trace, and the bytes that reach the
 * disk. The builders `Cabecera`, `RegistroError` and `RegistroTraza` return lines without touching
 * a file; `Agrego` then writes such lists at the end of a file, ending the lines and encoding
 * them. `RutinasBaseDatos::GraboErrorArchivo` makes and writes its own record to an open device,
 * with a retry count added. The file tests compare raw bytes, so a change in blanks, line ends or
 * encoding shows up here.
 */
#include "Bitacora.h"
#include "RutinasBaseDatos.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

namespace {

// The sample error shared by the record tests, returned by value so that a test may change its own
// copy, as the one with the negative number does.
ErrorBaseDatos errorDao()
{
    ErrorBaseDatos e;
    e.Number = 3078;
    e.Description = QStringLiteral("No se encuentra la tabla CLIENTES");
    e.Source = QStringLiteral("DAO.Database");
    e.SQLState = QStringLiteral("S0002");
    e.NativeError = QStringLiteral("-1305");
    return e;
}

// Opened without text mode, so CR LF arrives as written on any platform. A file that cannot be
// opened gives an empty array, which fails the comparison with the bytes expected.
QByteArray leoArchivo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

TEST(BitacoraRegistro, CabeceraConVersionFechaYIdentidad)
{
    const Bitacora::Identidad quien{QStringLiteral("7.2.15"), QStringLiteral("SUPER"),
                                    QStringLiteral("PUESTO1"), QStringLiteral("juan")};
    // The moment is passed in, so the text is fixed. Day 5 of month 3 at 9:07:03 shows the order,
    // day before month, and the zeros in front: 05/03/2024 09:07:03.
    EXPECT_EQ(Bitacora::Cabecera(quien, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))),
              QStringLiteral("7.2.15 05/03/2024 09:07:03 Usuario: SUPER PC Name: PUESTO1 "
                             "Usuario de red: juan"));
    EXPECT_EQ(Bitacora::Cabecera(quien, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))),
              QStringLiteral("7.2.15 31/12/2024 23:59:58 Usuario: SUPER PC Name: PUESTO1 "
                             "Usuario de red: juan"));
}

// A number keeps one place for its sign: 3078 and 0 get a blank there, -5 its minus.
TEST(BitacoraRegistro, NumeroConBlancoEnLugarDelSigno)
{
    const struct
    {
        qint64 n;
        const char *texto;
    } casos[] = {{3078, " 3078"}, {0, " 0"}, {-5, "-5"}, {-2147467259, "-2147467259"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.n);
        EXPECT_EQ(Bitacora::NumeroConSigno(caso.n), QString::fromUtf8(caso.texto));
    }
}

TEST(BitacoraRegistro, RegistroDeErrorConSentenciaTieneCincoLineas)
{
    const QStringList lineas =
        Bitacora::RegistroError(QStringLiteral("CABECERA"), QStringLiteral("Abrir Recordset DAO"),
                                errorDao(), QStringLiteral("SELECT * FROM CLIENTES"));
    // The blank between "Nro.:" and 3078 is the place of the sign and not a separator. The last,
    // empty line parts this record from the next one in the file.
    const QStringList esperadas = {
        QStringLiteral("CABECERA"),
        QStringLiteral("       Operacion: Abrir Recordset DAO Error Nro.: 3078  Descripcion: "
                       "No se encuentra la tabla CLIENTES"),
        QStringLiteral("       Origen: DAO.Database  Estado de SQL: S0002   Error nativo: -1305"),
        QStringLiteral("       Sentencia: SELECT * FROM CLIENTES"),
        QString(),
    };
    EXPECT_EQ(lineas, esperadas);
}

TEST(BitacoraRegistro, SinSentenciaNoHayLineaDeSentencia)
{
    // A statement of three blanks counts as none. The trace shows the length, 0 or 3, because the
    // texts themselves would look alike.
    for (const QString &sentencia : {QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(sentencia.size());
        const QStringList lineas =
            Bitacora::RegistroError(QStringLiteral("CABECERA"),
                                    QStringLiteral("Abrir Recordset DAO"), errorDao(), sentencia);
        // Header, operation, origin and the closing empty line. It is fatal because the checks
        // below index up to 3.
        ASSERT_EQ(lineas.size(), 4);
        EXPECT_TRUE(lineas.at(2).startsWith(QStringLiteral("       Origen: ")));
        EXPECT_TRUE(lineas.at(3).isEmpty());
    }
}

TEST(BitacoraRegistro, NumeroNegativoLlevaSuSigno)
{
    ErrorBaseDatos e = errorDao();
    // 0x80004005 is 2147500037, too large for a signed 32-bit number; the cast wraps it by
    // 4294967296 to -2147467259.
    e.Number = static_cast<qint32>(0x80004005);
    e.Description = QStringLiteral("Error no especificado");
    const QStringList lineas =
        Bitacora::RegistroError(QStringLiteral("C"), QStringLiteral("Ejecutando"), e, QString());
    ASSERT_GE(lineas.size(), 2);
    // The minus takes the place of the blank, so nothing stands between the colon and the number.
    EXPECT_EQ(lineas.at(1), QStringLiteral("       Operacion: Ejecutando Error Nro.:-2147467259  "
                                           "Descripcion: Error no especificado"));
}

TEST(BitacoraRegistro, RegistroDeTraza)
{
    // A trace record has no header: the statement, its result as given, even when that is an error
    // mark, and an empty line.
    EXPECT_EQ(Bitacora::RegistroTraza(QStringLiteral("SELECT * FROM T"),
                                      QStringLiteral("Registro(s) Leido(s): 3")),
              (QStringList{QStringLiteral("Sentencia: SELECT * FROM T"),
                           QStringLiteral("Resultado: Registro(s) Leido(s): 3"), QString()}));
    EXPECT_EQ(
        Bitacora::RegistroTraza(QStringLiteral("DELETE FROM T"), QStringLiteral("** Error **")),
        (QStringList{QStringLiteral("Sentencia: DELETE FROM T"),
                     QStringLiteral("Resultado: ** Error **"), QString()}));
}

TEST(BitacoraArchivo, AgregoCreaYLuegoAgregaConCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("Tmox7.log"));

    // The answer is an optional error, so false means written. This first call also has to create
    // the file.
    EXPECT_FALSE(Bitacora::Agrego(
        ruta, Bitacora::RegistroTraza(QStringLiteral("SELECT 1"), QStringLiteral("R"))));
    EXPECT_FALSE(Bitacora::Agrego(ruta, {QStringLiteral("segundo")}));
    // The trace's empty third line becomes a bare CR LF, and the second call's text follows it:
    // nothing was overwritten.
    EXPECT_EQ(leoArchivo(ruta), QByteArray("Sentencia: SELECT 1\r\nResultado: R\r\n\r\n"
                                           "segundo\r\n"));
}

TEST(BitacoraArchivo, AgregoEscribeEnLaPaginaDeCodigosDeUnByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("errores.log"));
    EXPECT_FALSE(Bitacora::Agrego(ruta, {QStringLiteral("Operaci\u00f3n a\u00f1o \u20ac")}));
    // The euro sign as byte 80 tells Windows-1252 from Latin-1, which has no euro; in UTF-8 the
    // accented letters would take two bytes each.
    EXPECT_EQ(leoArchivo(ruta), QByteArray("Operaci\xf3n a\xf1o \x80\r\n"));
}

TEST(BitacoraArchivo, AgregoInformaSiNoPuedeEscribir)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A path under a regular file cannot be created, not even by the superuser.
    const QString archivo = dir.filePath(QStringLiteral("archivo"));
    {
        // The inner block closes the file before its path is used as if it were a folder.
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto error =
        Bitacora::Agrego(archivo + QStringLiteral("/Tmox7.log"), {QStringLiteral("x")});
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->vacio());
}

TEST(BitacoraArchivo, GraboErrorArchivoConReintentos)
{
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    // The arguments go number, description, operation, statement, origin, SQL state, native error
    // and retries; six of them are texts in a row, which the compiler cannot tell apart if
    // swapped.
    RutinasBaseDatos::GraboErrorArchivo(buffer, 3078, QStringLiteral("Tabla bloqueada"),
                                        QStringLiteral("Grabando"), QStringLiteral("UPDATE T"),
                                        QStringLiteral("DAO"), QStringLiteral("S1000"),
                                        QStringLiteral("12"), 3);
    buffer.close();
    const QStringList lineas = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
    // Four lines, each ended by CR LF, and no empty line after them.
    ASSERT_EQ(lineas.size(), 5) << buffer.data().toStdString();
    EXPECT_TRUE(lineas.at(4).isEmpty());
    // User, computer and time come from the running program here, so the header is matched by its
    // shape, and the names may be empty.
    const QRegularExpression cabecera(QStringLiteral(
        R"(^\S+ \d\d/\d\d/\d{4} \d\d:\d\d:\d\d Usuario: .* PC Name: .* Usuario de red: .*$)"));
    EXPECT_TRUE(cabecera.match(lineas.at(0)).hasMatch()) << lineas.at(0).toStdString();
    EXPECT_EQ(lineas.at(1), QStringLiteral("       Operacion: Grabando Error Nro.: 3078  "
                                           "Descripcion: Tabla bloqueada"));
    // Two blanks stand before the 3: the separator and the place of the sign.
    EXPECT_EQ(lineas.at(2), QStringLiteral("       Origen: DAO  Estado de SQL: S1000   "
                                           "Error nativo: 12   Reintentos:  3"));
    EXPECT_EQ(lineas.at(3), QStringLiteral("       SQL: UPDATE T"));
}

} // namespace
