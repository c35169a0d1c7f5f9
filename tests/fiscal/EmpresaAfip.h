#pragma once

#include "AFIPWSTicket.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "ServidorSoapAfip.h"
#include "TextosDePrueba.h"

#include <memory>

// A company that asks the tax authority's double for its tickets and authorisations: the
// firm's certificate and password in the general data, the test mode, the installation's
// settings pointing at the double, the company folder the test's.
class EmpresaAfip : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        servidor = std::make_unique<ServidorAfip>(base->carpeta());
        ASSERT_FALSE(servidor->direccion().isEmpty());
        servidor->apunto();
        DatosGenerales.Cuit = QStringLiteral("30-71234567-1");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.WSModo = QStringLiteral("T");
        DatosGenerales.WSCambioHorario = 0;
        DatosGenerales.PrestacionServiciosFE = QStringLiteral("N");
        DatosGenerales.WSCertificado = ServidorAfip::certificados().firmaP12;
        DatosGenerales.WSCertificadoPassword = QLatin1String(ServidorAfip::kClaveFirma);
        ConexionGestion->AppUserLoggin = QStringLiteral("CAJERO");
        AFIPWS::DescartoTicket();
        AFIPWS::InstaloReloj({});
        AFIPWS::OlvidoClavePedida();
    }
    void TearDown() override
    {
        servidor.reset();
        AFIPWS::DescartoTicket();
        AFIPWS::InstaloReloj({});
        DatosGenerales = {};
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_INSTALACION");
        EmpresaDePrueba::TearDown();
    }

    // The titles of the messages shown since the last look, forgetting them.
    QStringList titulosVistos()
    {
        QStringList t = dialogos.titulos();
        dialogos.olvido();
        return t;
    }

    std::unique_ptr<ServidorAfip> servidor;
    // The password prompt answered (cancelled unless a test queues an answer).
    TextosDePrueba textos;
};
