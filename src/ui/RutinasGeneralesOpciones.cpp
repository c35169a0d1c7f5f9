/*
 * Opens the calendar and attachment dialogs, keeps per-user settings in the registry and finds a
 * user's full name. The dialogs take their request and give their answer through shared globals,
 * so each global is set just before the dialog opens. The settings are kept apart by appending the
 * connected user's name to the section, and their read and write routines work in pairs that must
 * build the same section.
 */
#include "RutinasGeneralesOpciones.h"

#include "ArchivoUsuarios.h"
#include "ConstantesPrograma.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMCalendario.h"
#include "NumerosYParametros.h"
#include "Registro.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>

namespace RutinasGenerales {

namespace {

QString usuario()
{
    return ArchivoUsuarios::UsuarioConectado().left(ArchivoUsuarios::kLargoNombre).trimmed();
}

// Adds the separating backslash only when the section lacks it, so "X" and "X\" lead to the same
// place.
QString seccionDeOpciones(const QString &seccion)
{
    return (seccion.endsWith(QLatin1Char('\\')) ? seccion : seccion + QLatin1Char('\\')) +
           usuario();
}

const QString kSolicitudRango = QStringLiteral("Solicitud Rango");

} // namespace

void AbroCalendario(QWidget *ventana, EditFecha &campo)
{
    campo.setEnabled(false);
    const QDate escrita = campo.Valor();
    // The calendar starts from the field's date, or from today when the date is incomplete or
    // invalid.
    FechaCalendario = campo.Completa() && escrita.isValid() ? escrita : QDate::currentDate();
    {
        // The inner block destroys the dialog before pending events run and the field is enabled
        // again.
        FRMCalendario calendario(ventana);
        calendario.exec();
    }
    Sistema::DejoProcesarEventos();
    // Enabled before the focus call, since Qt gives no keyboard focus to a disabled widget.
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

bool LeoOpcionUsuario(const QString &seccion, const QString &opcion)
{
    if (seccion.trimmed().isEmpty() || opcion.trimmed().isEmpty())
        return false;
    // Anything but "N" counts as yes, so an option never saved reads as true.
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
    // Here only "S" ticks the box, so a missing value clears it. The user is joined to the section
    // with no backslash added, just as GraboSolicitudRango does.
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
    if (!ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                              ConstantesInicio::TituloPrograma()))
        return {};
    // The match is exact, case included; an unknown user falls through to the empty answer.
    for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
        if (u.Nombre == buscado) {
            QString nombre = u.NombreCompleto;
            while (nombre.endsWith(QLatin1Char(' ')))
                nombre.chop(1);
            return nombre;
        }
    return {};
}

} // namespace RutinasGenerales
