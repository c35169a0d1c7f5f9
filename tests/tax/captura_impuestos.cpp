// Draws the tax files windows (CITI sales and purchases, R.G. 1361, the supplier-side files and
// the summary of a run's files, SIRCAR and SIFERE, Paraguay's books and withholdings, R.G. 1547,
// the companies' balances, Chile's printed books, the four gross-income registry updates and the
// perception confirmation, the accounting lookup of each kind) over a small SQLite company and
// saves them as PNG images: captura_impuestos <folder>. Run it under a display (Xvfb) to look at
// the real drawing.

#include "Conexiones.h"
#include "ConfirmacionPercepciones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMActualizacionAlicuotasIIBB.h"
#include "FRMConsultaCtaCC.h"
#include "FRMListadosLibroVentasCompras.h"
#include "FRMPercepcionIIBBConfirma.h"
#include "FRMRG1361.h"
#include "FRMRG1547.h"
#include "FRMSoporteLibroVentasCompras.h"
#include "FRMSoporteMagnetico.h"
#include "FRMSoporteMagneticoResumen.h"
#include "FRMSoporteRetenciones.h"
#include "FRMSoporteSociedades.h"
#include "ListaDeSeleccion.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "ResumenArchivos.h"
#include "VentanaSoporteJurisdicciones.h"
#include "VentanasCITI.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

// Opens a company in a temporary folder and takes the windows one by one, each in a block of its
// own: the shared values it needs are set first, then it is built, shown and saved as an image. A
// failed image sets the exit code to 1 and the drawing goes on, so one run saves as many images as
// it can. Rows and shared values are put in place in between, so the order of the blocks matters.
// The connections are closed last, when the block of every window has ended.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_impuestos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    // Without a company nothing can be drawn, so the program ends here with 1, before the first
    // window.
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    // Goes from 0 to 1 at the first image that fails and is never set back, so a later success
    // does not hide it.
    int estado = 0;
    {
        FRMCITIVentas ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCITIVentas.png")))
            estado = 1;
    }
    {
        ParametroFormulario = QStringLiteral("C");
        FRMCITI ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMCITI.png")))
            estado = 1;
    }
    {
        FRMRG1361 ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMRG1361.png")))
            estado = 1;
    }
    {
        FRMSoporteMagnetico ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSoporteMagnetico.png")))
            estado = 1;
    }
    {
        // Two sample files, of 1250 and 45 records, stand for a run's output. LlenoParametros
        // comes after both are added and before the window is built, since it hands over what the
        // summary holds at that moment.
        ResumenArchivos resumen;
        resumen.Agrego(QStringLiteral("IVACPR.340"),
                       QStringLiteral("AFIP Auditoria Fiscal de Sistemas"), 1250);
        resumen.Agrego(QStringLiteral("IVACPR.TXT"),
                       QStringLiteral("Especificaciones del archivo IVACPR.340"), 45);
        resumen.LlenoParametros();
        FRMSoporteMagneticoResumen ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSoporteMagneticoResumen.png")))
            estado = 1;
    }
    {
        FRMSIRCAR ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSIRCAR.png")))
            estado = 1;
    }
    {
        FRMSIFERE ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSIFERE.png")))
            estado = 1;
    }
    // Shows the window, saves it under the name given plus ".png" and notes a failure in estado,
    // which it holds by reference. Callers only build the window.
    const auto guardo = [&](QWidget &ventana, const QString &nombre) {
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + nombre + QStringLiteral(".png")))
            estado = 1;
    };
    {
        FRMSoporteLibroVentasCompras ventana;
        guardo(ventana, QStringLiteral("FRMSoporteLibroVentasCompras"));
    }
    {
        FRMSoporteRetenciones ventana;
        guardo(ventana, QStringLiteral("FRMSoporteRetenciones"));
    }
    {
        FRMRG1547 ventana;
        guardo(ventana, QStringLiteral("FRMRG1547"));
    }
    {
        FRMSoporteSociedades ventana;
        guardo(ventana, QStringLiteral("FRMSoporteSociedades"));
    }
    {
        ParametroFormulario = QStringLiteral("V");
        FRMListadosLibroVentasCompras ventana;
        guardo(ventana, QStringLiteral("FRMListadosLibroVentasCompras"));
    }
    using ActualizacionAlicuotasIIBB::Miembro;
    // One window class serves the four members. The image takes its name from the member's own
    // data, not from the class.
    for (const Miembro miembro : {Miembro::PercepcionBsAs, Miembro::PercepcionCABA,
                                  Miembro::RetencionBsAs, Miembro::RetencionCABA}) {
        FRMActualizacionAlicuotasIIBB ventana(miembro);
        guardo(ventana, QString::fromLatin1(ActualizacionAlicuotasIIBB::DatosDe(miembro).ventana));
    }
    {
        // Three rows of eight columns, of which only 0, 1 and 4 are filled: code, name and a rate
        // of 2.5.
        ArregloLineas lineas(3, 8);
        const char *jurisdicciones[][2] = {
            {"BA", "BUENOS AIRES"}, {"CF", "CAPITAL FEDERAL"}, {"CO", "CORDOBA"}};
        for (int f = 0; f < 3; ++f) {
            lineas(f, 0) = QString::fromLatin1(jurisdicciones[f][0]);
            lineas(f, 1) = QString::fromLatin1(jurisdicciones[f][1]);
            lineas(f, 4) = QStringLiteral("2.5");
        }
        // The window is given its rows through this shared array, so they are stored before it is
        // built.
        ConfirmacionPercepciones::Lineas() = lineas;
        FRMPercepcionIIBBConfirma ventana;
        // Index 1 is the second item; selecting it shows in the image how a chosen row looks.
        ventana.Lista()->item(1)->setSelected(true);
        guardo(ventana, QStringLiteral("FRMPercepcionIIBBConfirma"));
        // Empties the shared array again, so the sample rows do not stay behind for the windows
        // that follow.
        ConfirmacionPercepciones::Lineas() = ArregloLineas();
    }
    // The accounting lookup of each kind, over accounts and a cost centre kept in the coded
    // table.
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The first two texts are padded with blanks so that their two closing letters fall in the
    // same columns.
    for (const auto &[clave, funcion] :
         {std::pair{"SI4311110", "Caja                          NN"},
          std::pair{"SI4314110", "Ventas                        SN"},
          std::pair{"SI441200", "Comercial"}, std::pair{"SI442300", "Mayorista"}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString::fromLatin1(clave), QString::fromLatin1(funcion)});
    // CodigoConsulta is set before each window is built, and the class is added to the file name:
    // three images, the first FRMConsultaCtaCC_CTA.png.
    for (const char *clase : {"CTA", "CC", "AN"}) {
        CodigoConsulta = QString::fromLatin1(clase);
        FRMConsultaCtaCC ventana;
        guardo(ventana, QStringLiteral("FRMConsultaCtaCC_") + QLatin1String(clase));
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
