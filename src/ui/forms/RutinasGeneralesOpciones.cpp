/*
 * Opens the calendar, attachment, voucher and web page windows for other forms, and keeps each
 * user's choices on the workstation. The dialogs take their input through shared variables, which
 * are set just before the call; the calendar's answer comes back the same way. The option routines
 * build a section that contains the connected user's name, so users of one workstation don't share
 * choices. Full names come from the open company's users file, read again at each call.
 */
#include "RutinasGeneralesOpciones.h"

#include "ArchivoUsuarios.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMCalendario.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Registro.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace RutinasGenerales {

namespace {

// Cuts to the name's length first and trims afterwards, so a blank left at the cut goes too.
QString usuario()
{
    return ArchivoUsuarios::UsuarioConectado().left(ArchivoUsuarios::kLargoNombre).trimmed();
}

// Adds the backslash only when it is lacking: "Opciones" and "Opciones\" both lead to
// "Opciones\ANA" for user ANA.
QString seccionDeOpciones(const QString &seccion)
{
    return (seccion.endsWith(QLatin1Char('\\')) ? seccion : seccion + QLatin1Char('\\')) +
           usuario();
}

// Reader and writer share this value name; if they differed, the box would never get back what was
// kept.
const QString kSolicitudRango = QStringLiteral("Solicitud Rango");

} // namespace

void AbroCalendario(QWidget *ventana, EditFecha &campo)
{
    campo.setEnabled(false);
    const QDate escrita = campo.Valor();
    // FechaCalendario carries the starting date in and the chosen date out, so it must be set
    // before the dialog is built.
    FechaCalendario = campo.Completa() && escrita.isValid() ? escrita : QDate::currentDate();
    {
        FRMCalendario calendario(ventana);
        calendario.exec();
    }
    Sistema::DejoProcesarEventos();
    // Enabling comes before DoyFoco, which refuses a disabled control.
    campo.setEnabled(true);
    DoyFoco(&campo);
    if (Encontrado) {
        campo.setValor(FechaCalendario);
        PasoSiguienteControl(ventana);
    }
}

void AbroImagenesAdjuntos(const QString &clave)
{
    CodigoConsulta = clave;
    Ventanas::AbroDialogo(QApplication::activeWindow(), QStringLiteral("FRMSeleccionarImagen"));
    Sistema::DejoProcesarEventos();
}

void AbroDetalleComprobante(QWidget *ventana, bool items, const QDate &fecha, const QString &codigo,
                            const QString &numero, const QString &letra)
{
    LimpioParametros();
    if (items) {
        ParametroFecha = fecha;
        ParametrosTexto[0] = codigo;
        ParametrosTexto[1] = numero;
        ParametrosTexto[2] = letra;
        Ventanas::AbroDialogo(ventana, QStringLiteral("FRMConsultaItems"));
        ParametroFecha = {};
    } else {
        ContextoConsultaMov = QStringLiteral("MOV");
        // Both ends of the range get the same date, so the query covers that single day.
        FechaDesdeParametro = FechaHastaParametro = fecha;
        // The three parts are joined without separators or padding: "FA", "00000012" and "A" give
        // "FA00000012A".
        ParametrosTexto[0] = codigo + numero + letra;
        Ventanas::AbroDialogo(ventana, QStringLiteral("FRMConsMov"));
        ContextoConsultaMov.clear();
        FechaDesdeParametro = FechaHastaParametro = {};
    }
    LimpioParametros();
}

bool AbroPaginaWeb(const QString &direccion)
{
    const QString texto = direccion.trimmed();
    if (texto.isEmpty())
        return false;
    const QString titulo = QStringLiteral("Explorador");
    // A scheme is the letters before the first ":", unless a port number follows it
    // ("servidor:8080/ruta" is a host).
    static const QRegularExpression conEsquema(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):(?!\\d)"));
    const QRegularExpressionMatch esquema = conEsquema.match(texto);
    QString completa = texto;
    if (!esquema.hasMatch()) {
        completa = QStringLiteral("http://") + texto;
    } else if (const QString e = esquema.captured(1).toLower();
               e != QLatin1String("http") && e != QLatin1String("https")) {
        Dialogos::MsgBox(QStringLiteral("La dirección ") + texto +
                             QStringLiteral(" no es una página web: solo se abren direcciones "
                                            "http o https."),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    const QUrl url(completa, QUrl::StrictMode);
    const bool valida = url.isValid() && !url.host().isEmpty();
    if (valida && QDesktopServices::openUrl(url))
        return true;
    const QString motivo =
        valida
            ? QString(QStringLiteral("No se pudo abrir el explorador en ") + completa)
            : QString(QStringLiteral("La dirección ") + texto + QStringLiteral(" no es válida."));
    Dialogos::MsgBox(QStringLiteral("Error Nº: -1\n") + motivo, Dialogos::Icono::Informacion,
                     titulo);
    return false;
}

bool LeoOpcionUsuario(const QString &seccion, const QString &opcion)
{
    if (seccion.trimmed().isEmpty() || opcion.trimmed().isEmpty())
        return false;
    // Only an exact "N" turns the option off; any other text counts as on.
    return Registry::LeoRegistro(seccionDeOpciones(seccion), opcion) != QLatin1String("N");
}

void GraboOpcionUsuario(const QString &seccion, const QString &opcion, bool valor)
{
    if (seccion.trimmed().isEmpty() || opcion.trimmed().isEmpty())
        return;
    Registry::GraboRegistro(seccionDeOpciones(seccion), opcion,
                            valor ? QStringLiteral("S") : QStringLiteral("N"));
}

void LeoSolicitudRango(QCheckBox &casilla, const QString &seccion)
{
    if (seccion.trimmed().isEmpty())
        return;
    // The name is joined to the section as it stands, with no backslash added as seccionDeOpciones
    // does. Reader and writer must receive the same section text.
    casilla.setChecked(Registry::LeoRegistro(seccion + usuario(), kSolicitudRango) ==
                       QLatin1String("S"));
}

void GraboSolicitudRango(const QCheckBox &casilla, const QString &seccion)
{
    if (seccion.trimmed().isEmpty())
        return;
    Registry::GraboRegistro(seccion + usuario(), kSolicitudRango,
                            casilla.checkState() != Qt::Unchecked ? QStringLiteral("S")
                                                                  : QStringLiteral("N"));
}

QString LeoNombreCompletoUsuario(const QString &codigo)
{
    const QString buscado = codigo.trimmed();
    if (buscado.isEmpty())
        return {};
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    // A users file that can't be read gives the same empty result as an unknown code.
    if (!ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                              ConstantesInicio::TituloPrograma()))
        return {};
    // The comparison is exact, capitals included, and the first match wins; only the code searched
    // for was trimmed.
    for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
        if (u.Nombre == buscado) {
            QString nombre = u.NombreCompleto;
            // Removes spaces at the end only; leading ones stay, so " Ana Paz  " becomes " Ana
            // Paz".
            while (nombre.endsWith(QLatin1Char(' ')))
                nombre.chop(1);
            return nombre;
        }
    return {};
}

} // namespace RutinasGenerales
