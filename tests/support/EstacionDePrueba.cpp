/*
 * Adds a workstation to the test company: a settings store and a temporary folder in the fixture's
 * own directory, and the company's name and folder in the program's globals. The functions of
 * ImpresorasDePrueba define a printer as rows of TABLAS, one for each digit, with further values
 * written by GraboRegistroImpresora. They insert through ConexionGestion, so the company must be
 * open first; the fixture's methods pass on to them and supply the paths inside its directory.
 */
#include "EstacionDePrueba.h"

#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "ImpresorasEstacion.h"
#include "ParametrosConsulta.h"
#include "RutinasBaseDatos.h"

void EstacionDePrueba::SetUp()
{
    EmpresaDePrueba::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
    // Kept before the next line replaces it, for TearDown to put back.
    m_tmpdir = qEnvironmentVariable("TMPDIR");
    qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    EmpresaActual = QStringLiteral("Ferreteria");
    DirectorioEmpresaActual = base->carpeta();
    // The images folder, where a PDF printer without a folder of its own writes, is the
    // company's until the test names one: not that of a company an earlier test opened.
    RutaImagenes.clear();
}

void EstacionDePrueba::TearDown()
{
    qunsetenv("TMOX_REGISTRO");
    // An empty value is taken as not set, so the variable is removed instead of left empty.
    if (m_tmpdir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_tmpdir.toLocal8Bit());
    EmpresaActual.clear();
    DirectorioEmpresaActual.clear();
    RutaImagenes.clear();
    CodigoConsulta.clear();
    EmpresaDePrueba::TearDown();
}

namespace ImpresorasDePrueba {

void Defino(const QString &codigo, int digito, const QList<std::pair<int, QString>> &campos)
{
    QString funcion(100, QLatin1Char(' '));
    // A text replaces as many characters as it has, so the row stays 100 long while the texts fit;
    // where two overlap, the later one in the list wins. Code "02" with digit 0 gives the key
    // LPTS1020.
    for (const auto &[posicion, texto] : campos)
        funcion.replace(posicion - 1, texto.size(), texto);
    // FUNCION keeps its trailing blanks: the positions past the texts are read as blank.
    EXPECT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES (") +
        RutinasBaseDatos::ComillasSQL(QStringLiteral("LPTS1") + codigo + QString::number(digito)) +
        QStringLiteral(", ") + RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')')))
        << ConexionGestion->ErrDescription().toStdString();
}

void DefinoPdf(const QString &nombre, const QList<std::pair<int, QString>> &campos)
{
    // The caller's fields come after the fixed ones and so override them at the same position. A
    // name over 35 characters loses its tail to the field at 36.
    Defino(QStringLiteral("02"), 0,
           QList<std::pair<int, QString>>{
               {1, nombre}, {36, QStringLiteral("9")}, {37, QStringLiteral("PDF")}} +
               campos);
    Defino(QStringLiteral("02"), 1,
           {{1, QStringLiteral("Courier New")}, {36, QStringLiteral("Courier New")}});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDF"), {});
}

void DefinoPdfAutomatico(const QString &nombre, const QString &carpeta,
                         const QList<std::pair<int, QString>> &campos)
{
    // This makes the printer itself; what follows adds the folder, created if needed, and the two
    // values that go with it.
    DefinoPdf(nombre, campos);
    EXPECT_TRUE(QDir().mkpath(carpeta));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFAutomatico"),
                                             QStringLiteral("S"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFCarpeta"),
                                             carpeta);
}

void DefinoMatricial()
{
    // The text "72" fills positions 34 and 35 and ends right before the field at 36.
    Defino(QStringLiteral("01"), 0,
           {{1, QStringLiteral("Matricial Deposito")},
            {32, QStringLiteral("S")},
            {33, QStringLiteral("A")},
            {34, QStringLiteral("72")},
            {36, QStringLiteral("1")}});
    Defino(QStringLiteral("01"), 1, {{1, QStringLiteral("027015")}, {36, QStringLiteral("018")}});
    Defino(QStringLiteral("01"), 2,
           {{1, QStringLiteral("027069")}, {36, QStringLiteral("027070")}});
    Defino(QStringLiteral("01"), 3,
           {{1, QStringLiteral("027048")}, {36, QStringLiteral("027050")}});
}

} // namespace ImpresorasDePrueba

void EstacionDePrueba::defino(const QString &codigo, int digito,
                              const QList<std::pair<int, QString>> &campos)
{
    ImpresorasDePrueba::Defino(codigo, digito, campos);
}

QString EstacionDePrueba::definoMatricialEnPuerto()
{
    definoMatricial();
    // Only the path is chosen here and no file is created; it is returned so that the test knows
    // where the port points.
    const QString puerto = m_dir.filePath(QStringLiteral("puerto"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"), puerto);
    return puerto;
}

void EstacionDePrueba::formatoDePrueba(const QString &formato, const char *seccion,
                                       const QStringList &entradas)
{
    // Format "1", section "C" and the first entry give the key SI6411C001. The zeros keep key
    // order equal to entry order up to 999 entries.
    for (int i = 0; i < entradas.size(); ++i)
        filaTablas(QStringLiteral("SI641") + formato + QLatin1String(seccion) +
                       QString::number(i + 1).rightJustified(3, u'0'),
                   entradas.at(i));
}

void EstacionDePrueba::definoMatricial()
{
    ImpresorasDePrueba::DefinoMatricial();
}

void EstacionDePrueba::definoPdf(const QString &nombre,
                                 const QList<std::pair<int, QString>> &campos)
{
    ImpresorasDePrueba::DefinoPdf(nombre, campos);
}

QString EstacionDePrueba::definoPdfAutomatico(const QString &nombre,
                                              const QList<std::pair<int, QString>> &campos)
{
    // Returned with its final separator, so a file name can be appended directly.
    const QString carpeta = m_dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    ImpresorasDePrueba::DefinoPdfAutomatico(nombre, carpeta, campos);
    return carpeta;
}
