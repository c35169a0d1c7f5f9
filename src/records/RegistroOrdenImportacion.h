#pragma once

#include "DescripcionTabla.h"
#include "RegistroBase.h"

#include <memory>
#include <vector>

// What the four tables of an import order version share: the version's key (order number of 8
// digits, sequence and version of 2) first, the key shown as "00000123-01-00" (and the line
// after it) in the warnings, and the deletion of every row of one version.
class RegistroOrdenImportacion : public RegistroBase
{
public:
    QString ORDENIMP() const { return textoDe(0); }
    void setORDENIMP(const QString &v) { asigno(0, v); }
    QString SECUENCIA() const { return textoDe(1); }
    void setSECUENCIA(const QString &v) { asigno(1, v); }
    QString HISTORICO() const { return textoDe(2); }
    void setHISTORICO(const QString &v) { asigno(2, v); }

    // A blank part stands for the record's own.
    bool Eliminar(const QString &IDOrden, const QString &IDSecuencia, const QString &IDHistorico);

    // The version's key columns, for the descriptions of the four tables.
    static std::vector<DescripcionTabla::Campo> CamposDeVersion();

protected:
    RegistroOrdenImportacion(QString tabla, QString entidad,
                             std::shared_ptr<const Descripcion> descripcion);
    QString TextoDeClave(const QStringList &claves) const override;
};

// A line of a version (item, expense or container): keyed by the version and its line number,
// its warnings beginning with the line's own word ("Item 00000123-01-00-001 Inexistente.").
class LineaOrdenImportacion : public RegistroOrdenImportacion
{
public:
    QString ITEM() const { return textoDe(3); }
    void setITEM(const QString &v) { asigno(3, v); }

    // A blank part stands for the record's own.
    bool Leer(const QString &IDOrden = {}, const QString &IDSecuencia = {},
              const QString &IDHistorico = {}, const QString &IDItem = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDOrden = {}, const QString &IDSecuencia = {},
                const QString &IDHistorico = {}, const QString &IDItem = {},
                bool MensajeExistente = false);

protected:
    LineaOrdenImportacion(QString tabla, QString entidad, QString palabra,
                          std::shared_ptr<const Descripcion> descripcion);
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    QString m_palabra;
};
