// The print of a requisition on each engine, on a direct printer whose port the test reads: its
// header with four of the observation's lines, one item per row with an article, "Transporte"
// at the foot of a full sheet and at the head of the next, the totals of each copy from zero,
// the comment asked once however many times the print is repeated, the reprint question of a
// changed one, and the PDF of a new one inside its folder.

#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresionRequerimiento.h"
#include "ImpresorasEstacion.h"
#include "SesionRequerimiento.h"
#include "TextoComentario.h"
#include "TextoDePdf.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Requerimientos;
using Dialogos::Respuesta;

class ImpresionRequerimientoPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Ferreteria");
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.Sucursal = QStringLiteral("0003");
        DatosGenerales.PAIS = QStringLiteral("A");
        TextoComentario = {};
        ImpresorasDePrueba::DefinoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        filaTablas(QStringLiteral("SI781D01"), QStringLiteral("Compras"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000042',"
                               "'Proveedor SA')"));
        ejecuto(QStringLiteral("INSERT INTO DESCRIPCIONES (ARTICULO,TIPO,CLIPROV,NUMERO) VALUES "
                               "('A1','P','0000042','TOR-9')"));
        // Header: number, department and its name, then four lines of observations; item:
        // article, description, units, supplier's name and own code; foot: the units' total and
        // the comment's first line.
        formato("C", {CampoDeFormato(u'1', 1, "A04", 13), CampoDeFormato(u'1', 15, "A01", 3),
                      CampoDeFormato(u'1', 19, "A02", 10), CampoDeFormato(u'2', 1, "A12", 10),
                      CampoDeFormato(u'3', 1, "A13", 10), CampoDeFormato(u'4', 1, "A14", 10),
                      CampoDeFormato(u'5', 1, "A15", 10)});
        formato("I", {CampoDeFormato(u'1', 1, "A01", 3), CampoDeFormato(u'1', 5, "A02", 10),
                      CampoDeFormato(u'1', 16, "N02", 6, u'2'), CampoDeFormato(u'1', 23, "A14", 12),
                      CampoDeFormato(u'1', 36, "A23", 6)});
        formato("P",
                {CampoDeFormato(u'1', 16, "N02", 6, u'2'), CampoDeFormato(u'1', 23, "A07", 12)});
    }
    void TearDown() override
    {
        TextoComentario = {};
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaAuditada::TearDown();
    }
    void formato(const char *seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            filaTablas(QStringLiteral("SI641Q") + QLatin1String(seccion) +
                           QString::number(i + 1).rightJustified(3, u'0'),
                       entradas.at(i));
    }
    // A copy row of "RQ" on printer 01 (or the one given) with the item lines a sheet holds.
    void copia(const char *orden, const char *nombre, int items, int copias = 1,
               char impresora = '1')
    {
        filaTablas(QStringLiteral("SI141RQ1") + QLatin1String(orden),
                   FilaCodificada({{1, QLatin1String(nombre)},
                                   {16, QStringLiteral("N")},
                                   {17, QStringLiteral("00")},
                                   {19, QString::number(items).rightJustified(2, u'0')},
                                   {21, QStringLiteral("00")},
                                   {23, QString::number(copias)},
                                   {24, QStringLiteral("Q")},
                                   {25, QStringLiteral("0")},
                                   {26, QStringLiteral("S")},
                                   {72, QString(QLatin1Char(impresora))}}));
    }
    // Requisition 00000007 of department D01 with six observation lines and `cuantos` items of
    // A1 on supplier 0000042 (item n has n units), an empty row after the first, and one item
    // whose article and supplier are gone.
    void requerimiento(int cuantos)
    {
        m_s.cabeza.setDepartamento(QStringLiteral("D01"));
        m_s.cabeza.setNUMERO(QStringLiteral("00000007"));
        m_s.cabeza.setOBSER(QStringLiteral("o1\r\no2\r\no3\r\no4\r\no5\r\no6"));
        int fila = 0;
        const auto pongo = [&](const char *articulo, const char *descripcion, const char *proveedor,
                               int unidades) {
            m_s.items(fila, kItem) = ItemDeFila(fila);
            m_s.items(fila, kArticulo) = QLatin1String(articulo);
            m_s.items(fila, kDescripcion) = QLatin1String(descripcion);
            m_s.items(fila, kCantidad) = QString::number(unidades);
            m_s.items(fila, kProveedor) = QLatin1String(proveedor);
            m_s.ultimaFila = fila;
            fila += fila == 0 ? 2 : 1;
        };
        for (int i = 1; i < cuantos; ++i)
            pongo("A1", "Tornillo", "0000042", i);
        pongo("ZZ", "Borrado", "9999999", cuantos);
    }
    // The lines the port received while the requisition printed, without trailing blanks.
    QStringList imprimo(const QString &modo, const std::function<void()> &comentario = {})
    {
        ExtremoDelPuerto extremo(m_puerto);
        ImprimoRequerimiento(m_s, modo, comentario);
        return LineasRecortadasDelPuerto(extremo.recibido());
    }

    std::optional<struct DatosGenerales> m_datos;
    QTemporaryDir m_dir;
    QString m_puerto;
    SesionRequerimiento m_s;
};

// Ten item lines a sheet hold eight items: the ninth goes to the second sheet after "Transporte"
// at the foot of the first and at the head of the second; four observation lines of six; the
// article and supplier no longer found print their slots empty.
TEST_P(ImpresionRequerimientoPrueba, UnaHojaLlenaPasaALaSiguienteConTransporte)
{
    copia("1", "ORIGINAL", 10);
    requerimiento(9);
    dialogos.respondo(Respuesta::Si);
    const QStringList lineas =
        imprimo(QStringLiteral("N"), [] { TextoComentario[0] = QStringLiteral("Urgente"); });
    QStringList esperadas;
    const auto cabecera = [&esperadas] {
        esperadas << QStringLiteral("0003-00000007 D01 Compras") << QStringLiteral("o1")
                  << QStringLiteral("o2") << QStringLiteral("o3") << QStringLiteral("o4");
    };
    cabecera();
    for (int i = 1; i <= 8; ++i)
        esperadas << QStringLiteral("A1  Tornillo    %1,00 Proveedor SA TOR-9").arg(i, 2);
    esperadas << QStringLiteral("    Transporte") << QString() << QString();
    cabecera();
    esperadas << QStringLiteral("    Transporte") << QStringLiteral("ZZ  Borrado      9,00");
    for (int i = 0; i < 8; ++i)
        esperadas << QString();
    esperadas << QStringLiteral("                45,00 Urgente");
    EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
}

// Two copy rows of two copies each print four copies, each from its first sheet with its totals
// from zero; "Impresión Correcta ?" answered No prints them all again without asking the
// comment again.
TEST_P(ImpresionRequerimientoPrueba, CadaCopiaEmpiezaDeCeroYElNoReimprimeSinPedirElComentario)
{
    copia("1", "ORIGINAL", 20, 2);
    copia("2", "DUPLICADO", 20, 2);
    requerimiento(3);
    int comentarios = 0;
    dialogos.respondo(Respuesta::No);
    dialogos.respondo(Respuesta::Si);
    const QStringList lineas = imprimo(QStringLiteral("N"), [&comentarios] { ++comentarios; });
    EXPECT_EQ(comentarios, 1);
    EXPECT_EQ(lineas.filter(QStringLiteral("0003-00000007")).size(), 8);
    EXPECT_EQ(lineas.filter(QStringLiteral("Transporte")).size(), 0);
    EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^ +6,00$"))).size(), 8)
        << lineas.join(u'\n').toStdString();
}

// A new one and a reprint print at once; a changed one only when the user asks; nothing at all,
// not even the comment, without copy rows.
TEST_P(ImpresionRequerimientoPrueba, ElModoDecideSiSePreguntaAntesDeImprimir)
{
    struct Caso
    {
        const char *modo;
        bool conCopias;
        std::optional<Respuesta> reimprimir;
        bool imprime;
    };
    const Caso casos[] = {
        {"N", true, std::nullopt, true},   {"C", true, std::nullopt, true},
        {"M", true, Respuesta::Si, true},  {"M", true, Respuesta::No, false},
        {"N", false, std::nullopt, false},
    };
    requerimiento(2);
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.conCopias ? " con copias" : " sin copias"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141RQ%'"));
        if (c.conCopias)
            copia("1", "ORIGINAL", 20);
        if (c.reimprimir)
            dialogos.respondo(*c.reimprimir);
        if (c.imprime)
            dialogos.respondo(Respuesta::Si);
        int comentarios = 0;
        const QStringList lineas =
            imprimo(QLatin1String(c.modo), [&comentarios] { ++comentarios; });
        EXPECT_EQ(!lineas.filter(QStringLiteral("0003-00000007")).isEmpty(), c.imprime);
        EXPECT_EQ(comentarios, c.imprime ? 1 : 0);
        const bool pregunto =
            dialogos.textos().contains(QStringLiteral("Desea Reimprimir el Comprobante ?."));
        EXPECT_EQ(pregunto, c.reimprimir.has_value());
        dialogos.sinRespuestas();
        dialogos.olvido();
    }
}

// The header's sixth line names who raised the requisition, as the entry holds them, and who
// approved it: the second level when there is one, else the first.
TEST_P(ImpresionRequerimientoPrueba, LaCabeceraNombraQuienLoPidioYQuienLoAprobo)
{
    filaTablas(QStringLiteral("SI641QC008"), CampoDeFormato(u'6', 1, "A16", 8));
    filaTablas(QStringLiteral("SI641QC009"), CampoDeFormato(u'6', 10, "A17", 8));
    copia("1", "ORIGINAL", 20);
    requerimiento(2);
    struct Caso
    {
        const char *creador, *aprobo1, *aprobo2, *linea;
    };
    const Caso casos[] = {
        {"ANA", "", "", "ANA"},
        {"ANA", "JEFE", "", "ANA      JEFE"},
        {"ANA", "JEFE", "GERENTE", "ANA      GERENTE"},
        {"", "JEFE", "", "         JEFE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.creador) + "/" + c.aprobo1 + "/" + c.aprobo2);
        m_s.creador = QLatin1String(c.creador);
        m_s.cabeza.setUSRAPROB1(QLatin1String(c.aprobo1));
        m_s.cabeza.setUSRAPROB2(QLatin1String(c.aprobo2));
        dialogos.respondo(Respuesta::Si);
        const QStringList lineas = imprimo(QStringLiteral("C"));
        ASSERT_GT(lineas.size(), 5) << lineas.join(u'\n').toStdString();
        EXPECT_EQ(lineas.at(5), QLatin1String(c.linea)) << lineas.join(u'\n').toStdString();
    }
}

// On a PDF printer a new requisition's copy is "RQ", the department, "-" and the number, and a
// department holding a separator still leaves its file in the PDF folder.
TEST_P(ImpresionRequerimientoPrueba, ElPdfLlevaSuNombreYNoSaleDeSuCarpeta)
{
    const QString carpeta = m_dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("PDF Compras"), carpeta);
    copia("1", "ORIGINAL", 20, 1, '2');
    requerimiento(2);
    for (const char *departamento : {"D01", "../"}) {
        SCOPED_TRACE(departamento);
        m_s.cabeza.setDepartamento(QLatin1String(departamento));
        dialogos.respondo(Respuesta::Si);
        ImprimoRequerimiento(m_s, QStringLiteral("N"), {});
    }
    EXPECT_EQ(
        QDir(carpeta).entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("RQ.._-00000007.pdf"), QStringLiteral("RQD01-00000007.pdf")}));
    EXPECT_TRUE(TextoDePdf(carpeta + QStringLiteral("RQD01-00000007.pdf"))
                    .contains(QStringLiteral("0003-00000007")));
}

TMOX_MOTORES_DE_PRUEBA(ImpresionRequerimientoPrueba);

} // namespace
