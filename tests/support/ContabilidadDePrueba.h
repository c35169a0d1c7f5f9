#pragma once

#include "BaseContableDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "TablasContabilidad.h"
#include "clsConexion.h"

#include <QString>
#include <QVariantList>

#include <memory>

#include <gtest/gtest.h>

// The accounting program's database that a test company reaches in accounting mode "C": a
// second database with the accounting tables, opened on the program's accounting connection.
class ContabilidadDePrueba
{
public:
    explicit ContabilidadDePrueba(BaseDePrueba &empresa) : m_base(empresa) {}
    ~ContabilidadDePrueba() { DatosGenerales.ImpProv.clear(); }
    ContabilidadDePrueba(const ContabilidadDePrueba &) = delete;
    ContabilidadDePrueba &operator=(const ContabilidadDePrueba &) = delete;

    // Opens it and puts the company in mode "C"; a database that cannot be reached fails.
    void Abro()
    {
        ASSERT_TRUE(m_base.lista()) << m_base.motivo().toStdString();
        m_base.configuro(*ConexionContabilidad);
        ConexionContabilidad->MostrarErrores = false;
        ASSERT_TRUE(ConexionContabilidad->OpenDB(QStringLiteral("Contabilidad")))
            << ConexionContabilidad->ErrDescription().toStdString();
        ASSERT_TRUE(TablasContabilidad::CreoTablasFaltantes(*ConexionContabilidad))
            << ConexionContabilidad->ErrDescription().toStdString();
        DatosGenerales.ImpProv = QStringLiteral("C");
    }
    void Ejecuto(const QString &sentencia, const QVariantList &valores = {})
    {
        ASSERT_TRUE(ConexionContabilidad->Execute(sentencia, valores))
            << sentencia.toStdString() << ": "
            << ConexionContabilidad->ErrDescription().toStdString();
    }
    // A cost centre (CCOSTOS) or business area (CCOSTO2), with the funds accounts it binds.
    void Centro(const char *tabla, const QString &codigo, const QString &nombre,
                const QString &imputable, const QString &ctaCont = {})
    {
        Ejecuto(
            QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabla) +
                QStringLiteral(" (CCOSTO,NOMBRE,IMPUTABLEO,CONTCTA,CTACONT) VALUES (?,?,?,?,?)"),
            {codigo, nombre, imputable,
             ctaCont.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"), ctaCont});
    }

private:
    BaseContableDePrueba m_base;
};

// The tests of fixture `Base` run with the company in accounting mode "C", on the accounting
// database of each test.
template <class Base> class EnContabilidad : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        m_contabilidad = std::make_unique<ContabilidadDePrueba>(*this->base);
        m_contabilidad->Abro();
    }
    void TearDown() override
    {
        m_contabilidad.reset();
        Base::TearDown();
    }
    std::unique_ptr<ContabilidadDePrueba> m_contabilidad;
};
