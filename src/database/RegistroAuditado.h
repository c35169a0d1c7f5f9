#pragma once

#include "RegistroBase.h"

#include <QDateTime>

// A record whose table stamps its rows with the creating and the modifying user and date-time:
// the four columns FECALTA, USUARIO, FECMOD and USRMOD, in this order from column `Primera` of
// the record. `Base` is the record's own base, RegistroBase or one built on it.
template <int Primera, class Base = RegistroBase>
class RegistroAuditado : public Base
{
public:
    QDateTime FECALTA() const { return this->valor(Primera).toDateTime(); }
    void setFECALTA(const QDateTime &v) { this->asigno(Primera, v); }
    QString USUARIO() const { return this->textoDe(Primera + 1); }
    void setUSUARIO(const QString &v) { this->asigno(Primera + 1, v); }
    QDateTime FECMOD() const { return this->valor(Primera + 2).toDateTime(); }
    void setFECMOD(const QDateTime &v) { this->asigno(Primera + 2, v); }
    QString USRMOD() const { return this->textoDe(Primera + 3); }
    void setUSRMOD(const QString &v) { this->asigno(Primera + 3, v); }

protected:
    using Base::Base;
};
