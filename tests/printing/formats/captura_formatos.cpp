// Draws the format designers and the report lines window over a small SQLite company, saved as
// PNG images, and keeps the PDF of a format's test print (FRMFormato-Prueba.pdf, for pdftoppm):
// captura_formatos <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMFormato.h"
#include "FRMFormatoCheque.h"
#include "FRMReportesReng.h"
#include "FRMSalida.h"
#include "ImpresorasEstacion.h"
#include "ModeloCheque.h"
#include "ModeloFormato.h"
#include "ReportesUsuario.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

// A payment order's format 1: a dozen header elements, an item line and a foot.
bool graboOrdenDePago()
{
    DisenoFormato::ModeloFormato m;
    QString error;
    const auto agrego = [&m, &error](const DisenoFormato::ElementoFormato &e) {
        return m.CreaCampo(e, error) > 0;
    };
    const char *const textos[] = {"ORDEN DE PAGO", "Fecha:",     "Proveedor:", "Domicilio:",
                                  "C.U.I.T.:",     "Localidad:", "Concepto:",  "Cheques:"};
    for (int i = 0; i < 8; ++i) {
        auto e = DisenoFormato::ModeloFormato::LiteralNuevo(QStringLiteral("OP"), u'C', 1 + i,
                                                            i == 0 ? 50 : 2);
        e.texto = e.descripcion = QString::fromLatin1(textos[i]);
        e.longitud = static_cast<int>(e.texto.size());
        if (!agrego(e))
            return false;
    }
    for (const auto &[entrada, linea, columna] : {std::tuple{"Razón Social;A0240", 3, 14},
                                                  {"Dirección;A0330", 4, 14},
                                                  {"Localidad;A0520", 6, 14},
                                                  {"Cotización;N01124", 8, 14}}) {
        if (!agrego(DisenoFormato::ModeloFormato::CampoDelCatalogo(
                QString::fromUtf8(entrada), QStringLiteral("OP"), u'C', linea, columna)))
            return false;
    }
    auto guiones = DisenoFormato::ModeloFormato::LiteralNuevo(QStringLiteral("OP"), u'P', 1, 1);
    guiones.texto = guiones.descripcion = QStringLiteral("-");
    guiones.longitud = 80;
    guiones.separadores = u'S';
    agrego(guiones);
    auto item = DisenoFormato::ModeloFormato::LiteralNuevo(QStringLiteral("OP"), u'I', 1, 2);
    item.texto = item.descripcion = QStringLiteral("Factura");
    item.longitud = 7;
    agrego(item);
    const int letra = m.CreaLetra(u'C', 1, error);
    m.Letras[letra].inicio = DisenoFormato::CodigoLetra::Desde(QStringLiteral("NB"));
    m.Letras[letra].fin = DisenoFormato::CodigoLetra::Desde(QStringLiteral("NU"));
    return m.Grabo(QStringLiteral("1"), QStringLiteral("OP"), QStringLiteral("Orden de Pago"),
                   QStringLiteral("Formato"));
}

// The workstation's PDF printer "02", and a stand-in of the desktop's opener that keeps the
// document it is asked to open in the folder.
bool definoPdf(const QTemporaryDir &empresa, const QString &carpeta)
{
    qputenv("TMOX_REGISTRO", empresa.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
    QString cero(100, u' ');
    cero.replace(0, 11, QStringLiteral("Pruebas PDF"));
    cero.replace(35, 4, QStringLiteral("9PDF"));
    QString uno(100, u' ');
    uno.replace(0, 11, QStringLiteral("Courier New"));
    uno.replace(35, 11, QStringLiteral("Courier New"));
    if (RutinasPemrin::GraboFuncionTablas(QStringLiteral("LPTS1020"), cero).isEmpty() ||
        RutinasPemrin::GraboFuncionTablas(QStringLiteral("LPTS1021"), uno).isEmpty())
        return false;
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDF"), {});
    const QString abridor = empresa.filePath(QStringLiteral("xdg-open"));
    QFile f(abridor);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(("#!/bin/sh\ncp \"$1\" '" + carpeta + "FRMFormato-Prueba.pdf'\n").toLocal8Bit());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", (empresa.path() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_formatos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    EmpresaActual = QStringLiteral("Ferreteria");
    DialogosDePrueba dialogos;
    if (!graboOrdenDePago() ||
        RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI141OP11"),
                                          QStringLiteral("Original       S02100311"))
            .isEmpty())
        return 1;
    int estado = 0;
    const auto guardo = [&estado, &carpeta](QWidget &w, const char *archivo) {
        if (!GuardoCaptura(w, carpeta + QLatin1String(archivo)))
            estado = 1;
    };
    {
        FRMFormato v;
        v.show();
        v.findChild<QPushButton *>(QStringLiteral("CMDModificar"))->click();
        guardo(v, "FRMFormato-Cabeza.png");
        v.TABDatos()->setCurrentIndex(4);
        v.CargarComprobante();
        guardo(v, "FRMFormato-Fondo.png");
        if (!definoPdf(empresa, carpeta))
            return 1;
        alMostrarse<FRMSalida>([](FRMSalida *salida) {
            auto *combo = salida->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("I02")));
            salida->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        dialogos.respondo(Dialogos::Respuesta::No);
        dialogos.respondo(Dialogos::Respuesta::Si);
        v.ImprimirComprobante();
    }
    {
        DisenoCheque::ModeloCheque m;
        QString error;
        for (const auto &[entrada, linea, columna] :
             {std::tuple{"Importe;N0114I", 1, 60},
              {"Dia de Pago (DD);A0202", 3, 40},
              {"Mes de Pago (En Letras);A0309", 3, 44},
              {"Año de Pago (AAAA);A0504", 3, 56},
              {"Orden;A0050", 5, 12},
              {"1er Renglón Importe en letras;A1260", 7, 12},
              {"Importe Talón;N0214I", 12, 1}})
            m.CreaCampo(DisenoCheque::ModeloCheque::CampoDelCatalogo(QString::fromUtf8(entrada),
                                                                     linea, columna),
                        error);
        if (!m.Grabo(QStringLiteral("001"), QStringLiteral("Banco de la Plaza"),
                     QStringLiteral("Cheques")))
            return 1;
        FRMFormatoCheque v;
        v.show();
        v.findChild<QPushButton *>(QStringLiteral("CMDModificar"))->click();
        guardo(v, "FRMFormatoCheque.png");
    }
    {
        ReportesUsuario::GraboRenglon(QStringLiteral("07"), 1, QStringLiteral("Caja"),
                                      QStringLiteral(" 1 2 3"), {}, QStringLiteral("Reportes"));
        ReportesUsuario::GraboRenglon(QStringLiteral("07"), 2, QStringLiteral("Bancos"),
                                      QStringLiteral(" 1 2 3"), {}, QStringLiteral("Reportes"));
        RespuestaConsulta = QStringLiteral("07");
        FRMReportesReng v;
        v.show();
        guardo(v, "FRMReportesReng.png");
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
